#pragma once
// Frame animation: a sprite shows a list of sprite frames in turn.

#include "action/Action.h"
#include "core/Ref.h"

#include <string>
#include <vector>

namespace qe {

class SpriteFrame;

// Frames, the time each one shows and how many times the list plays.
class Animation : public Object
{
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture file; a missing picture adds nothing.
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    float delayPerUnit() const { return delay_; }
    void setDelayPerUnit(float delay) { delay_ = delay; }
    unsigned loops() const { return loops_; }
    // Whether the sprite gets back the frame it had when the animation ends.
    bool restoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    float duration() const { return delay_ * frames_.size() * loops_; }

protected:
    Animation() = default;
    ~Animation() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

// Plays an animation on a sprite (any other node is left alone).
class Animate : public ActionInterval
{
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* animation() const { return animation_.get(); }

private:
    Ref<Animation> animation_;
    Ref<SpriteFrame> original_;
    int shown_ = -1;
};

} // namespace qe
