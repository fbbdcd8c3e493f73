/*
 * Runs key-frame animation for a node tree. A step scheduled on the root node turns elapsed time
 * into a frame number, and each track then poses its node from the keys on either side of that
 * frame. Play calls set a range of frames and reset the clock, and the steps then advance it until
 * the range ends, where it loops or stops and the last-frame callback runs. Without an attached
 * root nothing calls the step, though the goto calls still show their frame at once.
 */
#include "stage/Timeline.h"

#include "core/Log.h"
#include "scene/Node.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qe {

void Track::addFrame(KeyFrame* frame)
{
    // Finds the first key not before the new one, which keeps the list sorted without a sort. With
    // keys at 0, 10 and 20, a key at 15 goes in before 20, while a key at 10 takes the old one's
    // place.
    auto at = std::lower_bound(frames_.begin(), frames_.end(), frame->frameIndex(),
                               [](const Ref<KeyFrame>& k, int index) { return k->frameIndex() < index; });
    if (at != frames_.end() && (*at)->frameIndex() == frame->frameIndex()) {
        *at = frame;
    } else {
        frames_.emplace(at, frame);
    }
}

// Skipping keys outside the range stops a neighbouring animation's keys from blending into this
// one. With keys at 0, 10 and 40 and a range of 0 to 20, frame 15 holds the key at 10 rather than
// moving towards 40.
void Track::apply(int frame, int first, int last) const
{
    const KeyFrame* before = nullptr;
    const KeyFrame* after = nullptr;
    for (const Ref<KeyFrame>& key : frames_) {
        int index = key->frameIndex();
        if (index < first || index > last) {
            continue;
        }
        if (index <= frame) {
            before = key.get();
        } else {
            after = key.get();
            // Relies on the ascending order kept by addFrame: the first key past the frame is also
            // the nearest.
            break;
        }
    }
    if (!before) {
        return; // before the first key: no say
    }
    if (!after || before->frameIndex() == frame) {
        before->apply(0);
        return;
    }
    // Keys at 10 and 20 with frame 14 give 4 / 10 = 0.4. The divisor is at least 1, because the
    // second key lies after the frame and the first does not.
    float progress = float(frame - before->frameIndex()) / float(after->frameIndex() - before->frameIndex());
    before->apply(progress, after);
}

void Timeline::addAnimation(const AnimationInfo& animation)
{
    auto same = std::find_if(animations_.begin(), animations_.end(),
                             [&](const AnimationInfo& a) { return a.name == animation.name; });
    if (same != animations_.end()) {
        *same = animation;
    } else {
        animations_.push_back(animation);
    }
}

const AnimationInfo* Timeline::animation(const std::string& name) const
{
    for (const AnimationInfo& a : animations_) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

int Timeline::duration() const
{
    int last = 0;
    for (const Ref<Track>& track : tracks_) {
        // The keys are sorted, so the last one in each track is its latest. Without keys the
        // result is 0.
        if (!track->frames().empty()) {
            last = std::max(last, track->frames().back()->frameIndex());
        }
    }
    return last;
}

void Timeline::attach(Node* root)
{
    // The old root's step must go first, or two schedules would advance the same clock. A null
    // root just detaches.
    if (Node* old = root_.get()) {
        old->unschedule(kStepKey);
    }
    root_ = root;
    if (root) {
        // The schedule holds a weak reference, so it does not keep the timeline alive, and a step
        // after its end does nothing.
        Weak<Timeline> self(this);
        root->schedule(
            [self](float dt) {
                if (Timeline* timeline = self.get()) {
                    timeline->step(dt);
                }
            },
            kStepKey);
    }
}

void Timeline::play(const std::string& name, bool loop)
{
    const AnimationInfo* info = animation(name);
    if (!info) {
        log("timeline: no animation named \"{}\"", name);
        return;
    }
    gotoFrameAndPlay(info->startIndex, info->endIndex, loop);
}

void Timeline::gotoFrameAndPlay(int start, int end, bool loop)
{
    startFrame_ = start;
    // A reversed range collapses to the single frame `start`, which ends on the next step.
    endFrame_ = std::max(start, end);
    loop_ = loop;
    time_ = 0;
    playing_ = true;
    currentFrame_ = start;
    showFrame(start, startFrame_, endFrame_);
}

void Timeline::gotoFrameAndPause(int frame)
{
    playing_ = false;
    startFrame_ = 0;
    endFrame_ = duration();
    currentFrame_ = frame;
    // Sets the clock to match the frame, so that resume carries on from here: frame 30 gives 0.5
    // seconds, counted from start frame 0.
    time_ = float(frame) / kFrameRate;
    showFrame(frame, 0, INT_MAX);
}

void Timeline::showFrame(int frame, int first, int last)
{
    // A copy: applying keys runs no game code, but keep the list steady all the same.
    std::vector<Ref<Track>> tracks = tracks_;
    for (const Ref<Track>& track : tracks) {
        track->apply(frame, first, last);
    }
}

void Timeline::step(float dt)
{
    if (!playing_) {
        return;
    }
    Ref<Timeline> keepAlive(this); // the callback may drop the last owner
    time_ += dt;
    // The small addend keeps a sum of rounded steps, such as 2.99999 frames, from being floored to
    // the frame before. In a range starting at 30, 0.25 seconds gives frame 45.
    int frame = startFrame_ + static_cast<int>(std::floor(time_ * kFrameRate + 1e-3f));
    if (frame < endFrame_) {
        if (frame != currentFrame_) {
            currentFrame_ = frame;
            showFrame(frame, startFrame_, endFrame_);
        }
        return;
    }
    currentFrame_ = endFrame_;
    // A long step may overshoot the range, so the end frame is shown exactly, whatever the time
    // says.
    showFrame(endFrame_, startFrame_, endFrame_);
    if (loop_) {
        time_ = 0;
        currentFrame_ = startFrame_;
    } else {
        playing_ = false;
    }
    // A copy, so that the callback may replace or clear the stored one while it runs.
    std::function<void()> callback = lastFrameCallback_;
    // Runs last, when the play state is settled, so a new play started from the callback is not
    // overwritten here.
    if (callback) {
        callback();
    }
}

} // namespace qe
