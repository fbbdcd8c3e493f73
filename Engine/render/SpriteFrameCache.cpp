/*
 * Keeps one map of counted frames by name; lookups hand out plain pointers, and the two clean-up
 * methods judge by reference counts whether anything besides the caches still holds a frame or its
 * texture.
 */
#include "render/SpriteFrameCache.h"

#include "render/SpriteFrame.h"
#include "render/Texture2D.h"

namespace qe {

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache cache;
    return &cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame) {
        frames_[name] = frame;
    }
}

bool SpriteFrameCache::addPicture(const std::string& path)
{
    if (hasSpriteFrame(path)) {
        return true;
    }
    SpriteFrame* frame = SpriteFrame::create(path);
    // A null frame is ignored here, so a missing picture leaves no entry and a later call tries
    // again.
    addSpriteFrame(frame, path);
    return frame != nullptr;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    frames_.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeFramesOfUnusedPictures()
{
    // The frame's own hold on its texture and the texture cache's.
    constexpr int kFrameAndCache = 2;
    std::erase_if(frames_, [](const auto& entry) {
        const Texture2D* texture = entry.second->texture();
        // A count of 1 is the map's own reference. A texture held by two frames and the texture
        // cache counts 3, so both frames stay.
        return entry.second->referenceCount() == 1 && (!texture || texture->referenceCount() <= kFrameAndCache);
    });
}

void SpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
}

} // namespace qe
