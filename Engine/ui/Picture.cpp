/*
 * Resolves a picture name to a sprite frame, from a file or from the shared cache, and puts it
 * into a slot's sprite. The slot records the name only once a frame was found, so its name and
 * picture change together.
 */
#include "ui/Picture.h"

#include "core/Log.h"
#include "render/Scale9Sprite.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"

namespace qe {

SpriteFrame* findPicture(const std::string& name, TextureResType type)
{
    if (type == TextureResType::LOCAL) {
        return SpriteFrame::create(name); // a missing file is reported where files are read
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("no sprite frame named {}", name);
    }
    return frame;
}

// The slot starts with a sprite but no name, so isLoaded() is false until a load succeeds.
PictureSlot::PictureSlot() : sprite(Scale9Sprite::create())
{
    sprite->setScale9Enabled(false);
}

// Defined here because the header only forward declares Scale9Sprite.
PictureSlot::~PictureSlot() = default;

bool PictureSlot::load(const std::string& name, TextureResType type)
{
    if (name.empty()) {
        file.clear();
        sprite->setVisible(false);
        return false;
    }
    return load(findPicture(name, type), name);
}

bool PictureSlot::load(SpriteFrame* frame, const std::string& name)
{
    if (!frame) {
        return false;
    }
    // Passes the sprite's present cap insets along, so a new picture keeps the nine-slice borders
    // set before.
    sprite->setSpriteFrame(frame, sprite->capInsets());
    file = name;
    return true;
}

} // namespace qe
