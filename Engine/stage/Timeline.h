#pragma once
// A scene file's timeline: tracks of key frames (one node, one property each), named animations that are ranges
// of frames, and a play head running at 60 frames a second on the schedule of the file's root node.
//
// Keys are poses as much as animation: a track does nothing before its first key, and an animation only moves
// the tracks that have a key within its range (considering only those keys), so the rest keep whatever code did.

#include "core/Object.h"
#include "core/Ref.h"
#include "stage/KeyFrame.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {

class Node;

// The keys of one property of one node, in frame order.
class Track : public Object
{
public:
    bool init(KeyKind kind)
    {
        kind_ = kind;
        return true;
    }
    KeyKind kind() const { return kind_; }
    const std::vector<Ref<KeyFrame>>& frames() const { return frames_; }
    // Keeps frame order; a key at an index already present replaces it.
    void addFrame(KeyFrame* frame);
    // Places the node for `frame`, using only the keys within [first, last].
    void apply(int frame, int first, int last) const;

private:
    KeyKind kind_ = KeyKind::Position;
    std::vector<Ref<KeyFrame>> frames_;
};

struct AnimationInfo
{
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

class Timeline : public Object
{
public:
    static constexpr float kFrameRate = 60;

    bool init() { return true; }

    const std::vector<Ref<Track>>& tracks() const { return tracks_; }
    void addTrack(Track* track) { tracks_.emplace_back(track); }
    const std::vector<AnimationInfo>& animations() const { return animations_; }
    // A second animation of the same name replaces the first.
    void addAnimation(const AnimationInfo& animation);
    const AnimationInfo* animation(const std::string& name) const;
    // The last key's frame index.
    int duration() const;

    // Drives the play head from `root`'s schedule (only one root at a time).
    void attach(Node* root);
    Node* root() const { return root_.get(); }

    // Plays the named animation from its start; an unknown name logs and changes nothing.
    void play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Shows one frame of the whole timeline and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = currentFrame_ < endFrame_ || loop_; }
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int currentFrame() const { return currentFrame_; }
    int startFrame() const { return startFrame_; }
    int endFrame() const { return endFrame_; }

    // Called each time the play head reaches the end of the range. The callback may replace or clear itself,
    // and may free the timeline's owners.
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
    bool hasLastFrameCallFunc() const { return static_cast<bool>(lastFrameCallback_); }

    // The schedule key on the root.
    static constexpr const char* kStepKey = "stage.timeline";
    void step(float dt);

private:
    void showFrame(int frame, int first, int last);

    std::vector<Ref<Track>> tracks_;
    std::vector<AnimationInfo> animations_;
    Weak<Node> root_;
    std::function<void()> lastFrameCallback_;
    bool playing_ = false;
    bool loop_ = false;
    int startFrame_ = 0, endFrame_ = 0, currentFrame_ = 0;
    float time_ = 0;
};

} // namespace qe
