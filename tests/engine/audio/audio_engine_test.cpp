#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Two seconds of silence as a 16-bit mono WAV, which SDL_mixer reads as music and as an effect.
void writeSilence(const fs::path& path) {
    const uint32_t rate = 22050, samples = rate * 2, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::vector<char> zeros(bytes, 0);
    out.write(zeros.data(), std::streamsize(zeros.size()));
}

// Each test runs headless and with a device (SDL_AUDIODRIVER=dummy in the test environment):
// what the game can see must not differ.
class AudioEngineTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        song = dir / "song.wav";
        ping = dir / "ping.wav";
        writeSilence(song);
        writeSilence(ping);
        audio = AudioEngine::getInstance();
        audio->init(GetParam());
        listener = trace::addListener([this](const trace::Event& e) { events.push_back(e.ev + " " + e.mainValue()); });
        log::resetErrorCount();
    }
    void TearDown() override {
        trace::removeListener(listener);
        audio->shutdown();
        log::resetErrorCount();
    }

    test::TempDir dir;
    std::string song, ping;
    AudioEngine* audio = nullptr;
    int listener = 0;
    std::vector<std::string> events;
};

TEST_P(AudioEngineTest, MusicPlaysStopsAndKeepsItsVolume) {
    audio->setBackgroundMusicVolume(0.f);
    audio->playBackgroundMusic(song);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), song);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.f);
    audio->setBackgroundMusicVolume(1.5f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.f);

    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->currentMusic(), song) << "its data stays";
    audio->stopBackgroundMusic();  // nothing left to stop: no second event
    audio->stopBackgroundMusic(true);
    EXPECT_EQ(audio->currentMusic(), "");

    const std::vector<std::string> expected = {"music_volume 0", "music " + song, "music_volume 1", "music_stopped "};
    EXPECT_EQ(events, expected);
}

TEST_P(AudioEngineTest, EffectsHaveDistinctIdsAndStopByIdOrAll) {
    unsigned once = audio->playEffect(ping);
    unsigned looped = audio->playEffect(ping, true, 1.f, -0.5f, 0.5f);
    EXPECT_NE(once, 0u);
    EXPECT_NE(looped, 0u);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(audio->isEffectPlaying(looped));

    audio->pauseEffect(looped);
    EXPECT_FALSE(audio->isEffectPlaying(looped));
    audio->resumeEffect(looped);
    EXPECT_TRUE(audio->isEffectPlaying(looped));
    audio->stopEffect(looped);
    EXPECT_FALSE(audio->isEffectPlaying(looped));

    unsigned again = audio->playEffect(ping, true);
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(again));
    audio->stopEffect(12345);  // unknown ids are ignored

    const std::vector<std::string> expected = {"effect " + ping, "effect " + ping, "effect " + ping,
                                               "effects_stopped "};
    EXPECT_EQ(events, expected);
}

TEST_P(AudioEngineTest, MissingSoundsAreLoggedAndNeverCrash) {
    unsigned id = audio->playEffect("sounds/none.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    audio->pauseEffect(id);
    audio->stopEffect(id);
    audio->playBackgroundMusic("sounds/none.mp3");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(log::errorCount(), 2u);
    for (const auto& e : events)  // nothing is reported as started
        EXPECT_TRUE(e.rfind("effect ", 0) == std::string::npos && e.rfind("music ", 0) == std::string::npos) << e;
}

// A screen's voice lines stayed decoded for the whole run: beyond the budget, the effects played
// longest ago that are not sounding are freed, and one that still sounds is kept.
TEST(AudioEngineDecodedEffects, StayWithinTheirBudgetExceptWhatSounds) {
    test::TempDir dir;
    std::vector<std::string> files;
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        files.push_back(dir / name);
        writeSilence(files.back());
    }
    AudioEngine* audio = AudioEngine::getInstance();
    audio->init(true);
    audio->stopAllEffects();
    audio->stopEffect(audio->playEffect(files[0], true));
    const size_t one = audio->decodedEffectBytes();
    ASSERT_GT(one, 0u);
    audio->setDecodedEffectBudget(one * 2);

    unsigned sounding = audio->playEffect(files[1], true);
    audio->stopEffect(audio->playEffect(files[0], true));  // a played again: b is now the oldest
    EXPECT_EQ(audio->decodedEffectBytes(), one * 2);
    audio->playEffect(files[2], true);  // over the budget, and b still sounds: a goes
    EXPECT_EQ(audio->decodedEffectBytes(), one * 2);
    EXPECT_TRUE(audio->isEffectPlaying(sounding));
    audio->stopAllEffects();
    audio->setDecodedEffectBudget(one);  // now b, played longest ago, goes
    EXPECT_EQ(audio->decodedEffectBytes(), one);
    audio->setDecodedEffectBudget(0);
    EXPECT_EQ(audio->decodedEffectBytes(), 0u);
    audio->setDecodedEffectBudget(AudioEngine::kDefaultDecodedEffectBudget);
    audio->shutdown();
}

// A machine without a sound card: the game plays on silently, saying so once and nothing more.
TEST(AudioEngineWithoutDevice, FallsBackToSilenceWithOneWarning) {
    std::string before = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    AudioEngine::getInstance()->init(true, false);
    std::string err = testing::internal::GetCapturedStderr();
    AudioEngine::getInstance()->shutdown();
    if (before.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("[warn] audio: no sound device", 0), 0u) << err;
    EXPECT_NE(err.find("playing silently"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioEngineTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithDevice" : "Headless"; });

}  // namespace
}  // namespace eng
