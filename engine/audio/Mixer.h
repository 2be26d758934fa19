// What `Audio` plays through. It is given the full paths of files that exist, and logs those that
// it cannot decode.
#pragma once

#include "engine/audio/Audio.h"

#include <memory>
#include <string>

namespace engine {

class Mixer {
public:
    virtual ~Mixer() = default;

    virtual bool playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual bool hasMusicEnded() const { return false; }

    virtual void preloadEffect(const std::string& /*fullPath*/) {}
    virtual bool playEffect(SoundId id, const std::string& fullPath, bool loop) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool /*paused*/) {}
    virtual bool isEffectPlaying(SoundId id) const = 0;

    virtual void setVolumes(float /*music*/, float /*effects*/) {}
};

// Null, with the reason in the log, when there is no sound device.
std::unique_ptr<Mixer> openDeviceMixer();
std::unique_ptr<Mixer> openSilentMixer();

}  // namespace engine
