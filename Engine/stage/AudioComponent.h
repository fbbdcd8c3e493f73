#pragma once
// The sound a scene file attaches to a node: an "Audio" child carries this component, also named "Audio".
// It plays its file as an effect and hands back the effect id, which it also remembers for pause, resume and stop.

#include "scene/Node.h"

#include <string>

namespace qe {

class AudioComponent : public Component
{
public:
    static constexpr const char* kName = "Audio";

    bool init(const std::string& file, bool loop, float volume);

    const std::string& file() const { return file_; }
    void setFile(const std::string& file) { file_ = file; }
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }

    // Plays the file (an empty one is silence) and returns the effect id, which is kept.
    int playEffect();
    // The effect last played, or -1.
    int effectId() const { return effectId_; }
    void pauseEffect();
    void resumeEffect();
    void stopEffect();

protected:
    AudioComponent() = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    std::string file_;
    bool loop_ = false;
    float volume_ = 1;
    int effectId_ = -1;
};

} // namespace qe
