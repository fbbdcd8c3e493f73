#include "audio/AudioEngine.h"
#include "storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using qe::AudioEngine;
using qe::FileUtils;
using qe::SoundStart;

namespace {

// Half a second of a 440 Hz tone as a 16-bit mono WAV file.
void writeTone(const fs::path& path)
{
    const uint32_t rate = 22050, frames = rate / 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(static_cast<int16_t>((i % 50 < 25) ? 8000 : -8000)));
    }
}

// Runs each case silent and on a real (dummy) device; the bookkeeping must not differ.
class AudioTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("qe_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sound");
        writeTone(dir / "sound/tone.wav");
        FileUtils::getInstance()->setResourceRoot(dir.string());
        FileUtils::getInstance()->setMissingListener([this](const std::string& f) { missing.push_back(f); });
        audio.setStartListener([this](const SoundStart& s) { starts.push_back(s); });
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio.start(GetParam());
    }
    void TearDown() override
    {
        audio.shutdown();
        FileUtils::getInstance()->setMissingListener(nullptr);
        fs::remove_all(dir);
    }
    bool silent() const { return GetParam(); }

    fs::path dir;
    AudioEngine audio;
    std::vector<std::string> missing;
    std::vector<SoundStart> starts;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Modes, AudioTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Silent" : "Device"; });

TEST_P(AudioTest, EffectIdsArePositiveAndNeverReused)
{
    EXPECT_EQ(audio.isSilent(), silent());
    int a = audio.playEffect("sound/tone.wav", true);
    int b = audio.playEffect("sound/tone.wav");
    audio.stopEffect(a);
    int c = audio.playEffect("sound/tone.wav", true, 1.5f, -0.5f, 0.5f);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(c));
    EXPECT_EQ(audio.playingLoops(), std::vector<std::string>{"sound/tone.wav"});

    // Unknown, stopped and invalid ids are ignored.
    for (int id : {a, -1, 0, 12345}) {
        audio.stopEffect(id);
        audio.pauseEffect(id);
        audio.resumeEffect(id);
    }
    EXPECT_TRUE(audio.isEffectPlaying(c));
    audio.shutdown();
    audio.start(silent());
    EXPECT_GT(audio.playEffect("sound/tone.wav"), c);
}

TEST_P(AudioTest, PausedLoopsAreNotPlayingAndStopAllEndsThem)
{
    int a = audio.playEffect("sound/tone.wav", true);
    int b = audio.playEffect("sound/tone.wav", true);
    EXPECT_EQ(audio.playingLoops().size(), 2u);
    audio.pauseEffect(a);
    EXPECT_EQ(audio.playingLoops().size(), 1u);
    EXPECT_TRUE(audio.isEffectPlaying(a));
    audio.resumeEffect(a);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.playingLoops().empty());
    audio.resumeAllEffects();
    EXPECT_EQ(audio.playingLoops().size(), 2u);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a) || audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.playingLoops().empty());
}

TEST_P(AudioTest, MusicStateAndStartEvents)
{
    audio.playMusic("sound/tone.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playingMusic(), "sound/tone.wav");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playingMusic(), "");
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playEffect("sound/tone.wav", true);

    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[0].music && starts[0].loop);
    EXPECT_EQ(starts[1].file, "sound/tone.wav");
    EXPECT_TRUE(!starts[1].music && starts[1].loop);
}

TEST_P(AudioTest, EmptyNamesAreSilenceAndMissingFilesAreReported)
{
    EXPECT_EQ(audio.playEffect(""), -1);
    audio.playMusic("");
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(audio.playEffect("sound/none.mp3", true), -1);
    audio.playMusic("sound/none.mp3");
    EXPECT_EQ(missing, (std::vector<std::string>{"sound/none.mp3", "sound/none.mp3"}));
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(audio.playingLoops().empty());
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_P(AudioTest, UncachingStopsTheEffectsThatUseIt)
{
    audio.preloadEffect("sound/tone.wav");
    int id = audio.playEffect("sound/tone.wav", true);
    audio.setEffectsVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.3f);
    audio.uncacheEffect("sound/tone.wav");
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_GT(audio.playEffect("sound/tone.wav", true), id);
}

TEST(AudioFallbackTest, NoDeviceMeansSilenceWithTheSameState)
{
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioEngine audio;
    audio.start(false);
    EXPECT_TRUE(audio.isSilent());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    FileUtils::getInstance()->setResourceRoot(fs::temp_directory_path().string());
    fs::path file = fs::temp_directory_path() / ("qe_fallback_" + std::to_string(::getpid()) + ".wav");
    writeTone(file);
    int id = audio.playEffect(file.filename().string(), true);
    EXPECT_GT(id, 0);
    EXPECT_EQ(audio.playingLoops(), std::vector<std::string>{file.filename().string()});
    fs::remove(file);
}
