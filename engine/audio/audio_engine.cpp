// Without a device nothing is decoded: the engine keeps what would be playing (the music file,
// its volume, the looping effects by id), so a headless run behaves like a run with sound.
// There an effect that does not loop is over as soon as it starts, since nothing tells how long
// it would have sounded.
#include "audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "../core/log.h"
#include "../core/trace.h"
#include "../platform/file_utils.h"

namespace eng {

namespace {

constexpr int kChannels = 32;

// An entry can outlive its sound: a finished effect stays in the map until it is stopped or swept
// by forgetFinishedEffects, so finding an id there does not prove that it is audible.
struct PlayingEffect {
    std::string file;
    int channel = -1;  // -1 without a device
    bool loop = false;
    bool paused = false;
};

// On failure the audio subsystem is shut down again, so the next attempt starts it afresh and
// picks up a changed SDL_AUDIODRIVER; init relies on that for its second try. The buffer of 1024
// frames at 44100 Hz holds about 23 ms of sound.
bool openDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The sound libraries print their search for a device straight to standard error, a dozen lines
// that read like failures when a machine simply has no sound card; they are kept off the console
// for the moment of opening unless asked for.
class DriverMessagesHidden {
public:
    explicit DriverMessagesHidden(bool hide) {
        if (!hide) return;
        // Text already buffered must reach the real standard error before the descriptor is
        // switched. The flush in restore does the opposite: what was written while hidden goes to
        // the sink and not to the console.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If a step fails, standard error ends up as it was: restore puts the saved descriptor
        // back, or does nothing when dup itself failed. The sink can be closed straight after,
        // since dup2 gave standard error its own copy.
        if (saved_ < 0 || sink < 0 || dup2(sink, STDERR_FILENO) < 0) restore();
        if (sink >= 0) close(sink);
    }
    ~DriverMessagesHidden() { restore(); }
    DriverMessagesHidden(const DriverMessagesHidden&) = delete;
    DriverMessagesHidden& operator=(const DriverMessagesHidden&) = delete;

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};

}  // namespace

struct AudioEngine::Impl {
    bool initialised = false;
    bool device = false;
    std::string musicFile;
    Mix_Music* music = nullptr;
    bool musicPlaying = false;
    bool musicPaused = false;
    float musicVolume = 1.f;
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        uint64_t lastPlayed = 0;
    };
    // Keyed by the name the caller gave, not by the resolved path. decodedBytes is the sum of alen
    // over these entries, so an insertion or removal must change both.
    std::map<std::string, Decoded> chunks;
    size_t decodedBytes = 0;
    size_t decodedBudget = kDefaultDecodedEffectBudget;
    uint64_t plays = 0;
    std::map<unsigned, PlayingEffect> effects;
    // Channels are reused, so a channel number alone does not identify an effect. If effect 5
    // ended on channel 3 and effect 9 then started there, channelOwner[3] is 9 and effect 5 counts
    // as finished. 0 marks a channel on which nothing has started.
    std::vector<unsigned> channelOwner;  // the effect id last started on each channel
    unsigned nextId = 1;

    unsigned takeId() {
        unsigned id = nextId++;
        if (nextId == 0) nextId = 1;  // 0 never names an effect
        return id;
    }
    Mix_Chunk* chunk(const std::string& file, const std::string& path);
    bool sounding(const Mix_Chunk* chunk) const;
    void keepWithinBudget(const Mix_Chunk* keep);
    bool channelIsStill(const PlayingEffect& e, unsigned id) const {
        return e.channel >= 0 && size_t(e.channel) < channelOwner.size() && channelOwner[size_t(e.channel)] == id;
    }
    // A paused effect counts as sounding, so that a sweep keeps it for a later resume. Ownership
    // is tested first because Mix_Playing would answer for whatever sound uses the channel now.
    bool effectSounds(unsigned id, const PlayingEffect& e) const {
        if (!device) return true;  // kept only while it would sound
        return channelIsStill(e, id) && (e.paused || Mix_Playing(e.channel));
    }
    void forgetFinishedEffects();
    void applyMusicVolume() const {
        if (device) Mix_VolumeMusic(int(std::lround(musicVolume * MIX_MAX_VOLUME)));
    }
    void freeMusic() {
        if (music) Mix_FreeMusic(music);
        music = nullptr;
    }
};

// The cache keeps ownership of the chunk and may free it on a later load or budget change once it
// is silent, so play it at once and do not store it. plays is a counter, not a clock: a higher
// lastPlayed means more recent use.
Mix_Chunk* AudioEngine::Impl::chunk(const std::string& file, const std::string& path) {
    auto found = chunks.find(file);
    if (found != chunks.end()) {
        found->second.lastPlayed = ++plays;
        return found->second.chunk;
    }
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) return nullptr;
    chunks[file] = Decoded{loaded, ++plays};
    decodedBytes += loaded->alen;
    // The new chunk is on no channel yet, so it is named as the one to keep; otherwise it could be
    // freed before playEffect starts it.
    keepWithinBudget(loaded);
    return loaded;
}

// A stopped channel can still report its last chunk, so Mix_Playing is asked first.
bool AudioEngine::Impl::sounding(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < int(channelOwner.size()); ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

// Frees the least recently played silent chunks until the total fits. With a budget of 100 bytes,
// a silent chunk of 60 and a new one of 50, the total of 110 is too much, so the older goes and 50
// remain. The total may stay above the budget while what is left is sounding or is the chunk to
// keep.
void AudioEngine::Impl::keepWithinBudget(const Mix_Chunk* keep) {
    while (decodedBytes > decodedBudget) {
        auto oldest = chunks.end();
        for (auto it = chunks.begin(); it != chunks.end(); ++it)
            if (it->second.chunk != keep && !sounding(it->second.chunk) &&
                (oldest == chunks.end() || it->second.lastPlayed < oldest->second.lastPlayed))
                oldest = it;
        if (oldest == chunks.end()) return;  // all of them sounding
        decodedBytes -= oldest->second.chunk->alen;
        Mix_FreeChunk(oldest->second.chunk);
        chunks.erase(oldest);
    }
}

void AudioEngine::Impl::forgetFinishedEffects() {
    for (auto it = effects.begin(); it != effects.end();) {
        if (effectSounds(it->first, it->second))
            ++it;
        else
            it = effects.erase(it);
    }
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {}

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* instance = new AudioEngine();  // lives as long as the process
    return instance;
}

void AudioEngine::init(bool withDevice, bool showDriverMessages) {
    if (impl_->initialised) shutdown();
    impl_->initialised = true;
    impl_->device = false;
    if (withDevice) {
        std::string missing;
        {
            // The guard ends with this block, so the warning after it reaches the console. The
            // first error is copied into missing before the second attempt can replace it.
            DriverMessagesHidden hidden(!showDriverMessages);
            impl_->device = openDevice();
            if (!impl_->device) {
                // No sound card: the dummy driver still plays (silently) and keeps real timings.
                missing = Mix_GetError();
                setenv("SDL_AUDIODRIVER", "dummy", 1);
                impl_->device = openDevice();
            }
        }
        if (!missing.empty()) log::warn("audio", "no sound device (%s); playing silently", missing.c_str());
    }
    if (impl_->device) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        Mix_AllocateChannels(kChannels);
        // The owner list has to match the channels just allocated, and the volume, which may have
        // been set before the device opened, is handed to the mixer.
        impl_->channelOwner.assign(kChannels, 0);
        impl_->applyMusicVolume();
    }
}

// Playback is halted first, then music and chunks are freed while the mixer is still open, and the
// device closes last.
void AudioEngine::shutdown() {
    Impl& im = *impl_;
    if (im.device) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    im.freeMusic();
    for (auto& [file, decoded] : im.chunks) Mix_FreeChunk(decoded.chunk);
    im.decodedBytes = 0;
    im.chunks.clear();
    if (im.device) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    float volume = im.musicVolume;
    // Only the music volume survives. The decoded budget returns to its default and ids start
    // again at 1, so an id from before a shutdown may later name another effect.
    im = Impl();
    im.musicVolume = volume;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    Impl& im = *impl_;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log::error("audio", "missing sound %s", file.c_str());
        return;
    }
    if (im.device) {
        // The same file is restarted from the track already loaded. The null test covers a track
        // that was released or failed to load, where musicFile may still hold the name.
        if (file != im.musicFile || !im.music) {
            Mix_HaltMusic();
            im.freeMusic();
            im.music = Mix_LoadMUS(path.c_str());
        }
        if (!im.music) {
            log::error("audio", "missing sound %s", file.c_str());
            return;
        }
        if (Mix_PlayMusic(im.music, loop ? -1 : 0) != 0) {
            log::warn("audio", "cannot play %s: %s", file.c_str(), Mix_GetError());
            return;
        }
        im.applyMusicVolume();
    }
    // Reached only when the mixer, if there is one, has accepted the track; the early returns
    // above leave these fields alone and emit no trace.
    im.musicFile = file;
    im.musicPlaying = true;
    im.musicPaused = false;
    trace::emit("music", {{"file", file}});
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    Impl& im = *impl_;
    // Read before the halt, after which the mixer would report nothing playing. A paused track
    // counts too, so stopping it is traced.
    bool wasPlaying = isBackgroundMusicPlaying() || im.musicPaused;
    if (im.device) Mix_HaltMusic();
    im.musicPlaying = false;
    im.musicPaused = false;
    if (releaseData) {
        im.freeMusic();
        im.musicFile.clear();
    }
    if (wasPlaying) trace::emit("music_stopped");
}

void AudioEngine::pauseBackgroundMusic() {
    Impl& im = *impl_;
    // A track that has already ended is not marked paused, so a later resume has nothing to act
    // on.
    if (!isBackgroundMusicPlaying()) return;
    if (im.device) Mix_PauseMusic();
    im.musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    Impl& im = *impl_;
    if (!im.musicPaused) return;
    if (im.device) Mix_ResumeMusic();
    im.musicPaused = false;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    Impl& im = *impl_;
    // NaN is caught separately because clamp would let it through. 1.5 becomes 1, and 0.5 reaches
    // the mixer as 64 of 128.
    im.musicVolume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    im.applyMusicVolume();
    trace::emit("music_volume", {{"value", double(im.musicVolume)}});
}

float AudioEngine::getBackgroundMusicVolume() const { return impl_->musicVolume; }

// The paused flag is tested first because Mix_PlayingMusic also reports paused music as playing.
// Without a device, even a track that does not loop counts as playing until it is stopped or
// paused.
bool AudioEngine::isBackgroundMusicPlaying() const {
    const Impl& im = *impl_;
    if (!im.musicPlaying || im.musicPaused) return false;
    // A track that does not loop ends by itself.
    return im.device ? Mix_PlayingMusic() != 0 : true;
}

const std::string& AudioEngine::currentMusic() const { return impl_->musicFile; }

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    Impl& im = *impl_;
    // The id is taken before anything can fail, so a failed call still returns a fresh one. It has
    // no entry in effects, and pausing, resuming or stopping it does nothing.
    unsigned id = im.takeId();
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    Mix_Chunk* chunk = nullptr;
    if (!path.empty() && im.device) chunk = im.chunk(file, path);
    if (path.empty() || (im.device && !chunk)) {
        log::error("audio", "missing sound %s", file.c_str());
        return id;
    }
    // Finished entries are swept only once more than 32 have gathered, which bounds the map
    // without a scan on every play. Without a device the sweep removes nothing, as the loops kept
    // there count as sounding.
    if (im.effects.size() > kChannels) im.forgetFinishedEffects();

    PlayingEffect effect{file, -1, loop, false};
    if (im.device) {
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // Every channel busy: make room rather than drop the sound.
            Mix_AllocateChannels(int(im.channelOwner.size()) * 2);
            // The owner list grows in step with the mixer, 32 to 64 to 128, since sounding
            // searches only as many channels as it has entries.
            im.channelOwner.resize(im.channelOwner.size() * 2, 0);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) {
            log::warn("audio", "cannot play %s: %s", file.c_str(), Mix_GetError());
            return id;
        }
        if (size_t(channel) >= im.channelOwner.size()) im.channelOwner.resize(size_t(channel) + 1, 0);
        im.channelOwner[size_t(channel)] = id;
        pan = std::clamp(pan, -1.f, 1.f);
        // The side being panned away from is turned down while the other stays full: a pan of 0.5
        // gives left 128 and right 255, and 0 gives 255 on both.
        Uint8 left = Uint8(std::lround(255.f * std::min(1.f, 1.f - pan)));
        Uint8 right = Uint8(std::lround(255.f * std::min(1.f, 1.f + pan)));
        Mix_SetPanning(channel, left, right);
        Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
        effect.channel = channel;
        im.effects[id] = effect;
    } else if (loop) {
        im.effects[id] = effect;
    }
    trace::emit("effect", {{"file", file}, {"loop", loop}});
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    Impl& im = *impl_;
    auto it = im.effects.find(id);
    // A finished effect must not be marked paused: until its channel was reused, effectSounds
    // would take it for a live one and no sweep would remove it.
    if (it == im.effects.end() || !im.effectSounds(id, it->second)) return;
    if (im.device) Mix_Pause(it->second.channel);
    it->second.paused = true;
}

void AudioEngine::resumeEffect(unsigned id) {
    Impl& im = *impl_;
    auto it = im.effects.find(id);
    if (it == im.effects.end() || !it->second.paused) return;
    // The flag is cleared even when the channel has passed to another effect, but that effect's
    // channel is not touched.
    if (im.device && im.channelIsStill(it->second, id)) Mix_Resume(it->second.channel);
    it->second.paused = false;
}

void AudioEngine::stopEffect(unsigned id) {
    Impl& im = *impl_;
    auto it = im.effects.find(id);
    if (it == im.effects.end()) return;
    // A finished effect's channel may already carry another sound; leave that one alone.
    if (im.device && im.channelIsStill(it->second, id)) Mix_HaltChannel(it->second.channel);
    im.effects.erase(it);
}

void AudioEngine::stopAllEffects() {
    Impl& im = *impl_;
    // -1 halts every channel. The owner list can keep its old ids, since they no longer have
    // entries in effects.
    if (im.device) Mix_HaltChannel(-1);
    im.effects.clear();
    trace::emit("effects_stopped");
}

void AudioEngine::setDecodedEffectBudget(size_t bytes) {
    impl_->decodedBudget = bytes;
    // No chunk is exempt here except those sounding. Their excess stays until the next load or
    // budget change, as the end of a sound does not trigger a trim.
    if (impl_->device) impl_->keepWithinBudget(nullptr);
}

size_t AudioEngine::decodedEffectBytes() const { return impl_->decodedBytes; }

bool AudioEngine::isEffectPlaying(unsigned id) const {
    const Impl& im = *impl_;
    auto it = im.effects.find(id);
    // Paused is tested here because effectSounds treats a paused effect as still alive.
    return it != im.effects.end() && !it->second.paused && im.effectSounds(id, it->second);
}

}  // namespace eng
