/*
 * Plays sound effects and music through SDL_mixer. An effect request first goes through a cache
 * that decodes the file or builds a resampled copy for another pitch, then takes a mixer channel,
 * which is recorded under the caller's id. Later calls search for that id, so owner_ and
 * channelPath_ must keep one entry per mixer channel and grow together. Music uses the mixer's
 * separate music stream and a cache of its own. Samples must outlive the channels that play them,
 * which sets the order of halting and freeing.
 */
#include "audio/MixerBackend.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qe {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 128;
constexpr int kChunkFrames = 1024;

// Clamps to 0..1 before scaling to the mixer's integer range, whose top is 128: 0.5 gives 64, and
// 1.7 gives 128 just as 1.0 does.
int mixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Rounds to hundredths so that a float can serve in a map key: 1.254 and 1.25 both give 125 and
// share one copy.
int pitchKey(float pitch)
{
    return static_cast<int>(std::lround(pitch * 100));
}

} // namespace

// A decoded sound; pitched copies own their samples.
struct MixerBackend::Sound
{
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> samples;
    // The body runs before samples is destroyed, so the chunk goes while its buffer still exists.
    // Mix_FreeChunk leaves a buffer given to Mix_QuickLoad_RAW alone; the vector frees that one.
    ~Sound() { Mix_FreeChunk(chunk); }
};

std::unique_ptr<MixerBackend> MixerBackend::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        log("no audio device: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> mixer(new MixerBackend());
    Uint16 format = 0;
    // Reads back what was opened; channels_ is the interleave step that resampling in sound()
    // relies on.
    Mix_QuerySpec(&mixer->frequency_, &format, &mixer->channels_);
    Mix_AllocateChannels(kFirstChannels);
    mixer->owner_.assign(kFirstChannels, 0);
    mixer->channelPath_.assign(kFirstChannels, {});
    return mixer;
}

MixerBackend::~MixerBackend()
{
    // Playback stops before any data is freed, and the data goes before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    sounds_.clear();
    for (auto& [path, music] : music_) {
        Mix_FreeMusic(static_cast<Mix_Music*>(music));
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerBackend::Sound* MixerBackend::sound(const std::string& fullPath, float pitch)
{
    auto key = std::make_pair(fullPath, pitchKey(pitch));
    if (auto it = sounds_.find(key); it != sounds_.end()) {
        return it->second.get();
    }
    auto made = std::make_unique<Sound>();
    if (key.second == 100) {
        made->chunk = Mix_LoadWAV(fullPath.c_str());
        if (!made->chunk) {
            log("cannot decode {}: {}", fullPath, Mix_GetError());
            return nullptr;
        }
    } else {
        // Another pitch is the recording resampled: played faster it sounds higher and ends sooner.
        Sound* base = sound(fullPath, 1.0f);
        if (!base || channels_ <= 0) {
            return nullptr;
        }
        const auto* in = reinterpret_cast<const int16_t*>(base->chunk->abuf);
        // alen is in bytes: 4000 bytes of 16-bit stereo are 4000 / 2 / 2 = 1000 frames. Pitch 2
        // turns them into 500 frames, pitch 0.5 into 2000.
        size_t inFrames = base->chunk->alen / sizeof(int16_t) / static_cast<size_t>(channels_);
        size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
        made->samples.resize(outFrames * static_cast<size_t>(channels_));
        for (size_t f = 0; f < outFrames; ++f) {
            // Linear interpolation between neighbouring frames: at pitch 1.5, output frame 3 reads
            // position 4.5, halfway between input frames 4 and 5. The last frame has no successor,
            // so j is held at it.
            double at = static_cast<double>(f) * pitch;
            size_t i = static_cast<size_t>(at);
            double t = at - static_cast<double>(i);
            size_t j = std::min(i + 1, inFrames - 1);
            for (int c = 0; c < channels_; ++c) {
                double a = in[i * channels_ + c], b = in[j * channels_ + c];
                made->samples[f * channels_ + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
            }
        }
        made->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made->samples.data()),
                                        static_cast<Uint32>(made->samples.size() * sizeof(int16_t)));
        if (!made->chunk) {
            return nullptr;
        }
    }
    return sounds_.emplace(key, std::move(made)).first->second.get();
}

int MixerBackend::channelOf(int id) const
{
    auto it = std::find(owner_.begin(), owner_.end(), id);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

bool MixerBackend::play(int id, const std::string& fullPath, bool loop, float pitch, float pan, float volume)
{
    Sound* s = sound(fullPath, pitch > 0 ? pitch : 1.0f);
    if (!s) {
        return false;
    }
    int channel = Mix_PlayChannel(-1, s->chunk, loop ? -1 : 0);
    // With every channel busy the pool doubles, 16 to 32 to 64 to 128, and the start is tried once
    // more. At 128 it stays and the call fails.
    if (channel < 0 && static_cast<int>(owner_.size()) < kMaxChannels) {
        size_t more = owner_.size() * 2;
        Mix_AllocateChannels(static_cast<int>(more));
        owner_.resize(more, 0);
        channelPath_.resize(more);
        channel = Mix_PlayChannel(-1, s->chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        log("no free channel for {}", fullPath);
        return false;
    }
    owner_[channel] = id;
    channelPath_[channel] = fullPath;
    Mix_Volume(channel, mixVolume(volume));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0 gives 255 and 255, 0.5 gives 128 on the left and 255
    // on the right, -1 gives 255 and 0.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    return true;
}

bool MixerBackend::isPlaying(int id) const
{
    int channel = channelOf(id);
    // A channel keeps its id after its sound ends, so the mixer has to be asked as well. A paused
    // channel counts as playing.
    return channel >= 0 && Mix_Playing(channel);
}

void MixerBackend::pause(int id)
{
    if (int channel = channelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void MixerBackend::resume(int id)
{
    if (int channel = channelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerBackend::stop(int id)
{
    if (int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        owner_[channel] = 0;
    }
}

void MixerBackend::setVolume(int id, float volume)
{
    if (int channel = channelOf(id); channel >= 0) {
        Mix_Volume(channel, mixVolume(volume));
    }
}

void MixerBackend::preload(const std::string& fullPath)
{
    sound(fullPath, 1.0f);
}

void MixerBackend::uncache(const std::string& fullPath)
{
    // Channels on this file are halted and disowned first, because erasing the entries frees
    // samples they may still be reading. Every cached pitch of the path goes.
    for (size_t channel = 0; channel < owner_.size(); ++channel) {
        if (channelPath_[channel] == fullPath) {
            Mix_HaltChannel(static_cast<int>(channel));
            owner_[channel] = 0;
            channelPath_[channel].clear();
        }
    }
    std::erase_if(sounds_, [&](const auto& entry) { return entry.first.first == fullPath; });
}

bool MixerBackend::preloadMusic(const std::string& fullPath)
{
    if (music_.count(fullPath)) {
        return true;
    }
    Mix_Music* music = Mix_LoadMUS(fullPath.c_str());
    if (!music) {
        log("cannot decode {}: {}", fullPath, Mix_GetError());
        return false;
    }
    music_[fullPath] = music;
    return true;
}

bool MixerBackend::playMusic(const std::string& fullPath, bool loop, float volume)
{
    if (!preloadMusic(fullPath)) {
        return false;
    }
    auto* music = static_cast<Mix_Music*>(music_[fullPath]);
    Mix_VolumeMusic(mixVolume(volume));
    // Unlike Mix_PlayChannel, where 0 means no repeats, the count here is of plays: 1 plays once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        log("cannot play {}: {}", fullPath, Mix_GetError());
        return false;
    }
    playingMusic_ = music;
    return true;
}

void MixerBackend::pauseMusic()
{
    Mix_PauseMusic();
}

void MixerBackend::resumeMusic()
{
    Mix_ResumeMusic();
}

void MixerBackend::stopMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData && playingMusic_) {
        // The cache entry goes along with the music, so a later playMusic() loads the file afresh
        // instead of finding a dangling pointer.
        std::erase_if(music_, [this](const auto& entry) { return entry.second == playingMusic_; });
        Mix_FreeMusic(static_cast<Mix_Music*>(playingMusic_));
    }
    playingMusic_ = nullptr;
}

void MixerBackend::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixVolume(volume));
}

bool MixerBackend::isMusicPlaying() const
{
    return Mix_PlayingMusic() != 0;
}

} // namespace qe
