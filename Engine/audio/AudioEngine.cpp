/*
 * Keeps the game's view of its sounds, ids, names, pause flags and volumes, and passes the work to
 * a mixer when there is one. Playing a sound opens the device if needed, resolves the name, asks
 * the mixer, records the sound and then tells the listener. Finished effects are not announced:
 * the list is pruned against the mixer whenever it is consulted. Without a mixer the same records
 * alone answer the queries.
 */
#include "audio/AudioEngine.h"

#include "audio/MixerBackend.h"
#include "core/Log.h"
#include "storage/FileUtils.h"

#include <algorithm>

namespace qe {

// Allocated once on first use and not deleted here, so its destructor does not run at program
// exit.
AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine* instance = new AudioEngine();
    return instance;
}

AudioEngine::AudioEngine() = default;

// Defined here, where MixerBackend is a complete type, as the unique_ptr needs for deleting it.
AudioEngine::~AudioEngine() = default;

void AudioEngine::start(bool silent)
{
    if (started_) {
        return;
    }
    // Set even when silent or when opening fails, so the device is not tried again for every
    // sound; only shutdown allows another attempt.
    started_ = true;
    if (!silent) {
        mixer_ = MixerBackend::open();
        if (!mixer_) {
            log("the game runs silent");
        }
    }
}

bool AudioEngine::isSilent() const
{
    return !mixer_;
}

// Volumes, listener and nextId_ survive, so ids stay unique across a restart. The next sound opens
// the device again.
void AudioEngine::shutdown()
{
    effects_.clear();
    music_.clear();
    mixer_.reset();
    started_ = false;
}

void AudioEngine::ensureStarted()
{
    if (!started_) {
        start(false);
    }
}

std::string AudioEngine::locate(const std::string& file)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) {
        FileUtils::getInstance()->reportMissing(file);
    }
    return full;
}

// Const because queries need it too, which is why effects_ is mutable. Without a mixer nothing
// ends by itself, so the records stay.
void AudioEngine::prune() const
{
    if (mixer_) {
        std::erase_if(effects_, [this](const Effect& e) { return !mixer_->isPlaying(e.id); });
    }
}

// The pointer leads into effects_ and is valid only until that vector next changes.
AudioEngine::Effect* AudioEngine::find(int id)
{
    prune();
    auto it = std::find_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; });
    return it == effects_.end() ? nullptr : &*it;
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    if (file.empty()) {
        return -1;
    }
    ensureStarted();
    std::string full = locate(file);
    if (full.empty()) {
        return -1;
    }
    // Taken before the mixer is asked, so a failed play uses up a number and no id is handed out
    // twice.
    int id = nextId_++;
    if (mixer_ && !mixer_->play(id, full, loop, pitch, pan, gain * effectsVolume_)) {
        return -1;
    }
    // Silence has no clock: a single play is over at once, a loop lasts until it is stopped.
    if (mixer_ || loop) {
        prune();
        // Stores the gain before the effects volume is applied, so that setEffectsVolume can
        // rescale it later.
        effects_.push_back({id, file, loop, false, gain});
    }
    // Reached in silence too, even for a single play that left no record.
    if (listener_) {
        listener_({file, loop, false});
    }
    return id;
}

void AudioEngine::pauseEffect(int id)
{
    if (Effect* e = find(id)) {
        e->paused = true;
        if (mixer_) {
            mixer_->pause(id);
        }
    }
}

void AudioEngine::resumeEffect(int id)
{
    if (Effect* e = find(id)) {
        e->paused = false;
        if (mixer_) {
            mixer_->resume(id);
        }
    }
}

void AudioEngine::stopEffect(int id)
{
    if (find(id)) {
        if (mixer_) {
            mixer_->stop(id);
        }
        // Dropped at once and not left to prune, which removes nothing when silent.
        std::erase_if(effects_, [id](const Effect& e) { return e.id == id; });
    }
}

void AudioEngine::pauseAllEffects()
{
    prune();
    // Walks a copy, since pauseEffect prunes effects_ and could invalidate the iteration.
    for (const Effect& e : std::vector<Effect>(effects_)) {
        pauseEffect(e.id);
    }
}

void AudioEngine::resumeAllEffects()
{
    prune();
    for (const Effect& e : std::vector<Effect>(effects_)) {
        resumeEffect(e.id);
    }
}

void AudioEngine::stopAllEffects()
{
    prune();
    // The copy is essential here: stopEffect erases from effects_ on each pass.
    for (const Effect& e : std::vector<Effect>(effects_)) {
        stopEffect(e.id);
    }
}

bool AudioEngine::isEffectPlaying(int id) const
{
    prune();
    return std::any_of(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; });
}

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    prune();
    if (mixer_) {
        for (const Effect& e : effects_) {
            // Works from each effect's own gain, so repeated changes do not compound: a gain of
            // 0.5 at volume 0.4 plays at 0.2, and back at volume 1 it plays at 0.5.
            mixer_->setVolume(e.id, e.gain * effectsVolume_);
        }
    }
}

void AudioEngine::preloadEffect(const std::string& file)
{
    if (file.empty()) {
        return;
    }
    ensureStarted();
    // Looked up even when silent, so a missing file is still reported.
    std::string full = locate(file);
    if (mixer_ && !full.empty()) {
        mixer_->preload(full);
    }
}

void AudioEngine::uncacheEffect(const std::string& file)
{
    std::erase_if(effects_, [&file](const Effect& e) { return e.file == file; });
    // Bypasses locate, so freeing a sound that cannot be found reports nothing.
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (mixer_ && !full.empty()) {
        mixer_->uncache(full);
    }
}

void AudioEngine::playMusic(const std::string& file, bool loop)
{
    if (file.empty()) {
        return;
    }
    ensureStarted();
    std::string full = locate(file);
    if (full.empty()) {
        return;
    }
    // On failure the recorded music and its pause flag stay as they were, and the listener is not
    // called.
    if (mixer_ && !mixer_->playMusic(full, loop, musicVolume_)) {
        return;
    }
    music_ = file;
    musicPaused_ = false;
    if (listener_) {
        listener_({file, loop, true});
    }
}

void AudioEngine::pauseMusic()
{
    if (!music_.empty()) {
        musicPaused_ = true;
        if (mixer_) {
            mixer_->pauseMusic();
        }
    }
}

void AudioEngine::resumeMusic()
{
    if (!music_.empty()) {
        musicPaused_ = false;
        if (mixer_) {
            mixer_->resumeMusic();
        }
    }
}

void AudioEngine::stopMusic(bool releaseData)
{
    if (mixer_) {
        mixer_->stopMusic(releaseData);
    }
    music_.clear();
    musicPaused_ = false;
}

bool AudioEngine::isMusicPlaying() const
{
    // In silence, music counts as playing until it is stopped or paused, even if started without
    // looping; with a mixer, the mixer also has a say.
    return !music_.empty() && !musicPaused_ && (!mixer_ || mixer_->isMusicPlaying());
}

void AudioEngine::setMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) {
        mixer_->setMusicVolume(musicVolume_);
    }
}

void AudioEngine::preloadMusic(const std::string& file)
{
    if (file.empty()) {
        return;
    }
    ensureStarted();
    std::string full = locate(file);
    if (mixer_ && !full.empty()) {
        mixer_->preloadMusic(full);
    }
}

// Replaces any earlier listener; an empty function turns reporting off.
void AudioEngine::setStartListener(std::function<void(const SoundStart&)> listener)
{
    listener_ = std::move(listener);
}

std::vector<std::string> AudioEngine::playingLoops() const
{
    prune();
    std::vector<std::string> loops;
    // Effects are appended as they start and erasing keeps their order, so the result is in
    // starting order. A file looping twice appears twice.
    for (const Effect& e : effects_) {
        if (e.loop && !e.paused) {
            loops.push_back(e.file);
        }
    }
    return loops;
}

std::string AudioEngine::playingMusic() const
{
    return isMusicPlaying() ? music_ : std::string();
}

} // namespace qe
