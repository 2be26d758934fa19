/*
 * Turns paths into full paths and plays them through `mixer_`, while the track's path, the pause
 * flags, the volumes and the last effect id are kept here. The mixer is never null: a silent one
 * is there from the start, `open` swaps in a device mixer if it gets one, and `close` puts a
 * silent one back. Music is paused while either the game or the platform asks for it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

// NaN fails the comparison too, so it becomes 0 as negative values do; 1.5 becomes 1.
float toVolume(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

}  // namespace

Audio::Audio() : mixer_(openSilentMixer()) {}
Audio::~Audio() = default;

void Audio::preloadMusic(const std::string& path) {
    // Music is streamed, so all there is to do early is to miss the file.
    files().locate(path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    if (observer_) {
        observer_(path);
    }
    const std::string fullPath = files().locate(path);
    std::string asked = path;  // `path` may be our own member, which stopping empties.
    stopMusic();
    // A file that is missing or does not play still ends the previous track, and leaves
    // `musicPath_` empty.
    if (!fullPath.empty() && mixer_->playMusic(fullPath, loop)) {
        musicPath_ = std::move(asked);
        // `stopMusic` has cleared the game's own pause, so this holds the new track back only
        // while suspended.
        applyMusicPause();
    }
}

void Audio::stopMusic() {
    mixer_->stopMusic();
    musicPath_.clear();
    musicPaused_ = false;
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    applyMusicPause();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    applyMusicPause();
}

bool Audio::isMusicPlaying() const {
    return isMusicUnderWay(musicPath_) && !musicPaused_ && !suspended_;
}

bool Audio::isMusicUnderWay(const std::string& path) const {
    return !path.empty() && path == musicPath_ && !mixer_->hasMusicEnded();
}

void Audio::applyMusicPause() {
    mixer_->setMusicPaused(musicPaused_ || suspended_);
}

void Audio::preloadEffect(const std::string& path) {
    if (const std::string fullPath = files().locate(path); !fullPath.empty()) {
        mixer_->preloadEffect(fullPath);
    }
}

SoundId Audio::playEffect(const std::string& path, bool loop) {
    if (observer_) {
        observer_(path);
    }
    const std::string fullPath = files().locate(path);
    // The id is used up only on success. The first sound gets 1, so no early id equals `kNoSound`.
    if (fullPath.empty() || !mixer_->playEffect(lastId_ + 1, fullPath, loop)) {
        return kNoSound;
    }
    // A new sound starts unpaused even when the others are held, so pause them all again.
    if (suspended_) {
        mixer_->setEffectsPaused(true);
    }
    return ++lastId_;
}

void Audio::stopEffect(SoundId id) {
    mixer_->stopEffect(id);
}

void Audio::stopAllEffects() {
    mixer_->stopAllEffects();
}

bool Audio::isEffectPlaying(SoundId id) const {
    return mixer_->isEffectPlaying(id);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = toVolume(volume);
    mixer_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = toVolume(volume);
    mixer_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setObserver(std::function<void(const std::string&)> observer) {
    observer_ = std::move(observer);
}

void Audio::open(bool audible) {
    // Must come first: the old device mixer's destructor shuts SDL's audio down, which would
    // otherwise hit the device just opened.
    close();
    if (auto device = audible ? openDeviceMixer() : nullptr) {
        mixer_ = std::move(device);
    }
    mixer_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::close() {
    stopMusic();
    mixer_ = openSilentMixer();
    musicVolume_ = 1;
    effectsVolume_ = 1;
    suspended_ = false;
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    applyMusicPause();
    mixer_->setEffectsPaused(suspended);
}

Audio& audio() {
    // Never deleted, so destructors that run at exit can still use it.
    static auto* instance = new Audio;
    return *instance;
}

}  // namespace engine
