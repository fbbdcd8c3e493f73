#pragma once
// Where widgets take their pictures from (a file, or a frame of the sprite-frame cache), and one picture of a
// widget: its sprite and the name it was loaded from.

#include "core/Ref.h"

#include <string>

namespace qe {

class Scale9Sprite;
class SpriteFrame;

enum class TextureResType
{
    LOCAL,
    PLIST
};

// The picture, or null with one log line when there is none.
SpriteFrame* findPicture(const std::string& name, TextureResType type);

struct PictureSlot
{
    // An empty slot whose sprite stretches the whole picture (no nine-slice scaling).
    PictureSlot();
    ~PictureSlot();

    // A missing picture leaves the slot as it was; an empty name clears it.
    bool load(const std::string& name, TextureResType type);
    // A picture made by the caller, under the name it stands for; null leaves the slot as it was.
    bool load(SpriteFrame* frame, const std::string& name);
    bool isLoaded() const { return !file.empty(); }

    Ref<Scale9Sprite> sprite;
    std::string file;
};

} // namespace qe
