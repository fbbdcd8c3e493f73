/*
 * Passes effects and background music on to the audio engine, and holds the two volumes and the
 * path of the current music. The volume fields are the source: they are handed to the engine when
 * a sound starts, and a new music volume at once. Delayed effects wait in a queue that scheduler
 * timers empty from the front.
 */
#include "helpers/SoundPlayer.h"

#include "audio/AudioEngine.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "storage/UserDefault.h"

#include <fmt/format.h>

namespace {

// The stored volumes are found by these keys; under a changed key the player's saved value would
// no longer be read.
constexpr const char* kSoundKey = "game_sound";
constexpr const char* kMusicKey = "game_music";
constexpr float kDefaultSound = 1.0f;
constexpr float kDefaultMusic = 0.8f;

qe::AudioEngine* audio()
{
    return qe::AudioEngine::getInstance();
}

} // namespace

void SoundPlayer::playEffect(const std::string& path)
{
    // setSoundV() only stores its value, so a new effects volume reaches the engine here, with the
    // next effect.
    audio()->setEffectsVolume(soundVolume_);
    audio()->playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

int SoundPlayer::playEffectLoop(const std::string& path)
{
    audio()->setEffectsVolume(soundVolume_);
    return audio()->playEffect(path, true, 1.0f, 0.0f, 1.0f);
}

void SoundPlayer::playEffect(const std::string& path, float delay)
{
    delayed_.push_back(path);
    // Each delayed play has its own timer; each one plays the oldest waiting path.
    std::string key = fmt::format("SoundPlayer.delayed.{}", delayedCount_++);
    qe::Director::getInstance()->scheduler()->scheduleOnce(
        [this](float) {
            if (!delayed_.empty()) {
                std::string next = delayed_.front();
                delayed_.pop_front();
                playEffect(next);
            }
        },
        this, delay, key);
}

void SoundPlayer::stopEffectLoop(int id)
{
    audio()->stopEffect(id);
}

void SoundPlayer::stopAllEffect()
{
    audio()->stopAllEffects();
}

void SoundPlayer::pauseMusic(int id)
{
    audio()->pauseEffect(id);
}

void SoundPlayer::resumMusic(int id)
{
    audio()->resumeEffect(id);
}

void SoundPlayer::playBackGroundMusic(const std::string& path)
{
    // Pausing does not clear the path, so asking for paused music again leaves it paused;
    // resumeBackGroundMusic() is what continues it.
    if (path == currentMusic_) {
        return;
    }
    currentMusic_ = path;
    audio()->stopMusic(false);
    // Values read by initVolume() go no further than the fields, so the engine must be given the
    // music volume before the music starts.
    audio()->setMusicVolume(musicVolume_);
    audio()->playMusic(path, true);
}

void SoundPlayer::pauseBackGroundMusic()
{
    audio()->pauseMusic();
}

void SoundPlayer::resumeBackGroundMusic()
{
    audio()->resumeMusic();
}

void SoundPlayer::stopBackGroundMusic()
{
    // Stopped music is no longer the current one: asked for again, it must start.
    currentMusic_.clear();
    audio()->stopMusic(false);
}

void SoundPlayer::setMusicV(float volume)
{
    musicVolume_ = volume;
    audio()->setMusicVolume(volume);
}

void SoundPlayer::initVolume()
{
    auto* settings = qe::UserDefault::getInstance();
    soundVolume_ = settings->getFloatForKey(kSoundKey, kDefaultSound);
    musicVolume_ = settings->getFloatForKey(kMusicKey, kDefaultMusic);
}

void SoundPlayer::flushVolume()
{
    auto* settings = qe::UserDefault::getInstance();
    settings->setFloatForKey(kSoundKey, soundVolume_);
    settings->setFloatForKey(kMusicKey, musicVolume_);
    settings->flush();
}
