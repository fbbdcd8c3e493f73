#pragma once
// The audio device through SDL_mixer: decoded sounds cached by full path, effects on mixer channels that are
// told apart by the effect id playing on them.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qe {

class MixerBackend
{
public:
    // Null when no device can be opened.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend();

    // Starts an effect for `id`; false when it cannot be decoded or played.
    bool play(int id, const std::string& fullPath, bool loop, float pitch, float pan, float volume);
    bool isPlaying(int id) const;
    void pause(int id);
    void resume(int id);
    void stop(int id);
    void setVolume(int id, float volume);
    void preload(const std::string& fullPath);
    void uncache(const std::string& fullPath);

    bool playMusic(const std::string& fullPath, bool loop, float volume);
    void pauseMusic();
    void resumeMusic();
    void stopMusic(bool releaseData);
    void setMusicVolume(float volume);
    bool preloadMusic(const std::string& fullPath);
    bool isMusicPlaying() const;

private:
    struct Sound;
    MixerBackend() = default;
    Sound* sound(const std::string& fullPath, float pitch);
    int channelOf(int id) const;

    int frequency_ = 0, channels_ = 0;
    std::map<std::pair<std::string, int>, std::unique_ptr<Sound>> sounds_; // by path and pitch in hundredths
    std::vector<int> owner_;                                               // effect id on each channel
    std::vector<std::string> channelPath_;
    std::map<std::string, void*> music_;
    void* playingMusic_ = nullptr;
};

} // namespace qe
