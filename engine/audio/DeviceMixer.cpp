/*
 * Plays one music stream and up to 32 effects at a time through SDL_mixer. `openDeviceMixer`
 * starts the audio subsystem, then the device, then the channels, and the destructor undoes this.
 * Effects go through `load`, which keeps decoded chunks by path, and `playing_` ties each id to
 * the channel it was started on.
 */
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;
// About three minutes of decoded sound.
constexpr std::size_t kCacheBytes = std::size_t{32} << 20U;

int toMixerVolume(float volume) {
    // With SDL's maximum of 128, 0.3 gives 38.4 and so 38.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void logUndecodable(const std::string& path) {
    logWarning("cannot load \"{}\": {}", path, Mix_GetError());
}

// Streams the music; effects are decoded once and kept.
class DeviceMixer : public Mixer {
public:
    // Music and chunks are freed here by hand, because members are destroyed only after this body,
    // when the device would already be closed.
    ~DeviceMixer() override {
        Mix_HaltChannel(kAllChannels);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& fullPath, bool loop) override {
        music_.reset(Mix_LoadMUS(fullPath.c_str()));
        // For music 1 means a single play; for a channel the number counts extra repeats, so
        // `playEffect` passes 0.
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? kLoopForever : 1) != 0) {
            logUndecodable(fullPath);
            return false;
        }
        return true;
    }

    // Freeing the music also halts it.
    void stopMusic() override { music_.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    // SDL_mixer counts a paused track as playing, so a pause is not taken for the end.
    bool hasMusicEnded() const override { return Mix_PlayingMusic() == 0; }

    void preloadEffect(const std::string& fullPath) override { load(fullPath); }

    bool playEffect(SoundId id, const std::string& fullPath, bool loop) override {
        Mix_Chunk* effect = load(fullPath);
        if (effect == nullptr) {
            return false;
        }
        // With every channel busy one more sound would not be made out anyway.
        const int channel = Mix_PlayChannel(kAllChannels, effect, loop ? kLoopForever : 0);
        // With no free channel the result is -1: the call still succeeds, but the id is in no slot
        // and so never counts as playing. Otherwise the id replaces that of the channel's finished
        // sound, so stopping the old id cannot halt the new sound.
        if (channel >= 0) {
            playing_.at(channel) = id;
        }
        return true;
    }

    void stopEffect(SoundId id) override {
        if (isEffectPlaying(id)) {
            Mix_HaltChannel(channelOf(id));
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }

    void setEffectsPaused(bool paused) override {
        paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    }

    bool isEffectPlaying(SoundId id) const override {
        // Zero marks unused slots, so `kNoSound` would match one. An id also stays in its slot
        // after its sound ends, hence the question to SDL_mixer.
        return id != kNoSound && channelOf(id) < kChannels && Mix_Playing(channelOf(id)) != 0;
    }

    void setVolumes(float music, float effects) override {
        Mix_VolumeMusic(toMixerVolume(music));
        Mix_Volume(kAllChannels, toMixerVolume(effects));
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // Gives `kChannels`, one past the last channel, when no slot has the id.
    int channelOf(SoundId id) const {
        return static_cast<int>(std::ranges::find(playing_, id) - playing_.begin());
    }

    Mix_Chunk* load(const std::string& fullPath) {
        if (const auto cached = effects_.find(fullPath); cached != effects_.end()) {
            return cached->second.get();
        }
        Effect effect(Mix_LoadWAV(fullPath.c_str()), Mix_FreeChunk);
        if (!effect) {
            logUndecodable(fullPath);
            return nullptr;
        }
        // Trim before adding: the new chunk is on no channel yet, so trimming afterwards could
        // free what is about to be returned. The cache can therefore pass its limit by the latest
        // chunk.
        trimCache();
        return effects_.emplace(fullPath, std::move(effect)).first->second.get();
    }

    void trimCache() {
        std::size_t bytes = 0;
        for (const auto& entry : effects_) {
            bytes += entry.second->alen;
        }
        if (bytes > kCacheBytes) {
            // Drops everything not on a channel, not just the excess. Freeing a chunk that is
            // playing would cut its sound off.
            std::erase_if(effects_, [](const auto& entry) { return !isHeard(entry.second.get()); });
        }
    }

    static bool isHeard(const Mix_Chunk* effect) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel remembers its last chunk after finishing, so the chunk alone does not
            // prove that it is heard.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects_;
    std::array<SoundId, kChannels> playing_{};
};

}  // namespace

std::unique_ptr<Mixer> openDeviceMixer() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        logWarning("no sound device, so the game is silent: {}", SDL_GetError());
        // No `DeviceMixer` exists yet whose destructor would stop the subsystem.
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<DeviceMixer>();
}

}  // namespace engine
