#pragma once
// Sound: effects with ids, and one background music. Effect ids are positive and never reused; an unknown or
// finished id is ignored everywhere. Without an audio device (or when the host asks for it) the engine runs
// silent: every call still keeps ids and state, so a looping effect is "playing" until it is stopped.
// An empty name is silence, not an error. Names are resource paths, found through FileUtils.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qe {

class MixerBackend;

// A sound that started, as the game named it; the driver reports these.
struct SoundStart
{
    std::string file;
    bool loop = false;
    bool music = false;
};

class AudioEngine
{
public:
    static AudioEngine* getInstance();
    AudioEngine();
    ~AudioEngine();

    // Opens the audio device unless `silent`; falls back to silence (one log line) when there is none.
    // Called by the host before the first sound; otherwise the first sound opens the device.
    void start(bool silent);
    bool isSilent() const;
    // Stops everything and closes the device.
    void shutdown();

    // --- effects ---
    // Returns the effect's id, or -1 for an empty or missing name. `pitch` > 0 (1 = as recorded), `pan` in
    // [-1, 1], `gain` in [0, 1] times the effects volume.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // Whether the effect is still under way (paused counts).
    bool isEffectPlaying(int id) const;
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& file);
    // Stops the effects that use it and frees its data.
    void uncacheEffect(const std::string& file);

    // --- background music (one at a time, looping) ---
    void playMusic(const std::string& file, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    // Keeps the decoded data unless `releaseData`.
    void stopMusic(bool releaseData = false);
    // Started, not stopped and not paused.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void preloadMusic(const std::string& file);

    // --- for the driver ---
    void setStartListener(std::function<void(const SoundStart&)> listener);
    // The looping effects now playing (not paused), in the order they started, as the game named them.
    std::vector<std::string> playingLoops() const;
    // The music now playing (not paused), or "".
    std::string playingMusic() const;

private:
    struct Effect
    {
        int id;
        std::string file;
        bool loop;
        bool paused;
        float gain;
    };
    void ensureStarted();
    // The full path of a sound, or "" after reporting it missing.
    std::string locate(const std::string& file);
    Effect* find(int id);
    void prune() const;

    std::unique_ptr<MixerBackend> mixer_; // null when silent
    bool started_ = false;
    int nextId_ = 1;
    mutable std::vector<Effect> effects_;
    std::string music_;
    bool musicPaused_ = false;
    float effectsVolume_ = 1.0f, musicVolume_ = 1.0f;
    std::function<void(const SoundStart&)> listener_;
};

} // namespace qe
