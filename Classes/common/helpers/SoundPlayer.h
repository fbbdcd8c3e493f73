#pragma once
// The game's one front for sound: effects, looping effects kept by id, and the background music, which is not
// restarted when the same music is asked for again. Effects play at the effects volume (1.0) and music at the
// music volume (0.8); stored settings are read and written only by initVolume() and flushVolume().

#include "helpers/SingleInstance.h"

#include "core/Object.h"

#include <list>
#include <string>

class SoundPlayer : public qe::Object, public SingleInstance<SoundPlayer>
{
public:
    // Once, at pitch 1, centred, at full gain.
    void playEffect(const std::string& path);
    // Looping; the id stops it later.
    int playEffectLoop(const std::string& path);
    // Plays `path` once after `delay` seconds.
    void playEffect(const std::string& path, float delay);
    void stopEffectLoop(int id);
    void stopAllEffect();
    // Pause and resume one effect.
    void pauseMusic(int id);
    void resumMusic(int id);

    // Nothing happens when `path` is the music already asked for.
    void playBackGroundMusic(const std::string& path);
    void pauseBackGroundMusic();
    void resumeBackGroundMusic();
    // Stops the music and keeps its data.
    void stopBackGroundMusic();

    void setSoundV(float volume) { soundVolume_ = volume; }
    float getSoundV() const { return soundVolume_; }
    // Also applied to the music at once.
    void setMusicV(float volume);
    float getMusicV() const { return musicVolume_; }
    // Reads "game_sound" and "game_music" from the stored settings / writes them back and flushes.
    void initVolume();
    void flushVolume();

private:
    friend class SingleInstance<SoundPlayer>;
    SoundPlayer() = default;

    std::string currentMusic_;
    float soundVolume_ = 1.0f;
    float musicVolume_ = 0.8f;
    std::list<std::string> delayed_;
    unsigned delayedCount_ = 0;
};
