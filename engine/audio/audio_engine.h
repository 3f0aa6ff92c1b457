// Background music and sound effects over SDL2_mixer. Without an audio device (headless runs,
// machines without a sound card) the same state is kept, so what a run plays is the same;
// there an effect that does not loop is over as soon as it starts, a looping one plays until
// stopped. A sound file that cannot be found or decoded is logged as "missing sound NAME".
// Emits the trace events "music", "music_stopped", "music_volume", "effect", "effects_stopped".
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    // withDevice false: no device is opened (headless, muted). A device that fails to open
    // falls back to the dummy driver, with one warning; the driver's own messages about it
    // reach the console only when asked for.
    void init(bool withDevice, bool showDriverMessages = true);
    void shutdown();

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);  // 0..1
    float getBackgroundMusicVolume() const;
    bool isBackgroundMusicPlaying() const;
    const std::string& currentMusic() const;

    // Pitch is accepted and ignored (the game only asks for 1.0).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void stopAllEffects();
    bool isEffectPlaying(unsigned id) const;

    // Decoded effects are kept for the next time they play, up to this many bytes of samples:
    // beyond it the ones played longest ago that are not sounding are freed (a screen's voice
    // lines would otherwise stay decoded for the whole run).
    static constexpr size_t kDefaultDecodedEffectBudget = 3 << 20;
    void setDecodedEffectBudget(size_t bytes);
    size_t decodedEffectBytes() const;

private:
    AudioEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
