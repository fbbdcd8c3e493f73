#pragma once
// Named sprite frames. Scene files add the pictures they keep loaded under their paths, so that code can take
// frames by a picture's path ("meltbake/PNG/1-2/patetos_little1.png") without knowing where it came from.

#include "core/Ref.h"

#include <map>
#include <string>

namespace qe {

class SpriteFrame;

class SpriteFrameCache
{
public:
    static SpriteFrameCache* getInstance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The whole picture of a file as a frame named by its path; false when the file is missing.
    bool addPicture(const std::string& path);
    // Null when there is none of that name (no log: asking is not an error).
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    // Drops the frames that only the cache holds and whose pictures only they and the texture cache hold: a scene
    // file's kept pictures once it has gone.
    void removeFramesOfUnusedPictures();
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::map<std::string, Ref<SpriteFrame>> frames_;
};

} // namespace qe
