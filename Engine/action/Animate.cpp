/*
 * Shows a list of frames on a sprite by turning progress from 0 to 1 into a frame index. Animate
 * takes its length from the animation once, in init, but reads the frames and the loop count anew
 * at each update. Starting remembers the sprite's frame, and stopping can put it back.
 */
#include "action/Animate.h"

#include "render/Sprite.h"
#include "render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace qe {

Animation::~Animation() = default;

Animation* Animation::create()
{
    return qe::create<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops)
{
    return qe::create<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    delay_ = delayPerUnit;
    // Zero loops would make the duration zero, so the list plays at least once.
    loops_ = std::max(1u, loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame) {
        frames_.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithFile(const std::string& file)
{
    addSpriteFrame(SpriteFrame::create(file));
}

Animate* Animate::create(Animation* animation)
{
    return qe::create<Animate>(animation);
}

bool Animate::init(Animation* animation)
{
    if (!animation) {
        return false;
    }
    animation_ = animation;
    return initWithDuration(animation->duration());
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->spriteFrame() : nullptr;
    // Forgets the last index, so the first update of a new run sets its frame again.
    shown_ = -1;
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->frames();
    if (!sprite || frames.empty()) {
        return;
    }
    int count = static_cast<int>(frames.size());
    // Frames played over all loops: 4 frames in 2 loops at t = 0.625 give 5, which is index 1 of
    // the second loop. The small addend keeps a product rounded down from showing the previous
    // frame. At t = 1 the remainder would be 0, the first frame, so the last one is chosen
    // directly.
    int played = static_cast<int>(std::floor(t * count * animation_->loops() + 1e-5));
    int index = t >= 1 ? count - 1 : played % count;
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(frames[index]);
    }
}

void Animate::stop()
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && animation_->restoreOriginalFrame() && original_) {
        sprite->setSpriteFrame(original_);
    }
    ActionInterval::stop();
}

Animate* Animate::clone() const
{
    return create(animation_);
}

// Builds a new Animation, so the order of the source stays as it is.
Animate* Animate::reverse() const
{
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->frames().rbegin(); it != animation_->frames().rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* backwards = Animation::createWithSpriteFrames(frames, animation_->delayPerUnit(), animation_->loops());
    backwards->setRestoreOriginalFrame(animation_->restoreOriginalFrame());
    return create(backwards);
}

} // namespace qe
