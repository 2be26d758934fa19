/*
 * Passes play requests to the audio engine as far as the stored switches allow. The music path is
 * remembered apart from what is playing, so that switching all audio back on can start the track
 * again. Voice lines hold a busy mark that a timer or a frame count clears. Volumes reach the
 * engine through applyVolumes, which must follow each change to them or to the voice switch.
 */
#include "Classes/component/helper/QMAudioUtil.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLongestVoiceLineFrames = 240;

}  // namespace

void QMAudioUtil::playBackGroundMusic(const std::string& path, bool loop) {
    // Stored before the switches are looked at, so that a track asked for while audio is off can
    // start when switchAllAudio turns it on.
    musicPath_ = path;
    // The engine is asked, because a path can be current without ever having been started.
    if (!isMusicHeard() || audio().isMusicUnderWay(path)) {
        return;
    }
    audio().stopMusic();
    // An empty path just ends the current music.
    if (!path.empty()) {
        audio().playMusic(path, loop);
    }
}

void QMAudioUtil::stopBackGroundMusic() {
    // Forgotten as well as stopped, so that switchAllAudio does not bring the track back.
    musicPath_.clear();
    audio().stopMusic();
}

void QMAudioUtil::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void QMAudioUtil::resumeBackgroundMusic() {
    if (isMusicHeard()) {
        audio().resumeMusic();
    }
}

void QMAudioUtil::preloadBackgroundMusic(const std::string& path) {
    audio().preloadMusic(path);
}

unsigned QMAudioUtil::playEffect(const std::string& path, bool loop) {
    return allAudioOn_ && effectsOn_ ? audio().playEffect(path, loop) : kMuted;
}

unsigned QMAudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned soundId) {
    // The old sound stops even when the switches keep the new one from playing.
    stopEffectBySoundId(soundId);
    return playEffect(path, loop);
}

void QMAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    const int index = rng().below(static_cast<int>(paths.size()));
    logInfo("================>index:{}", index);
    playEffect(paths[index]);
}

void QMAudioUtil::stopEffectBySoundId(unsigned soundId) {
    audio().stopEffect(soundId);
}

void QMAudioUtil::stopAllEffect() {
    audio().stopAllEffects();
}

void QMAudioUtil::stopEffectByPath(const std::string& /*path*/) {}

void QMAudioUtil::preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}

void QMAudioUtil::playModelEffect(const std::string& path, float seconds) {
    // A line that is not blank marks the voice as busy until it is cleared. Lines that come
    // meanwhile are dropped, not queued.
    if (!voiceLine_.empty()) {
        logInfo("model effect is playing.");
        return;
    }
    // Set whether or not effects are on, so a muted line takes up the voice for just as long.
    voiceLine_ = path;
    // A blank line is a pause, not a missing file.
    if (path != " ") {
        playEffect(path);
    }
    timers_.once("QDNAudio", seconds, [this] { clearModelEffectResource(); });
}

void QMAudioUtil::countModelEffectFrame() {
    // Stops at the limit instead of starting over, so the count cannot overflow and later calls
    // still reach the branch below.
    voiceFrames_ = std::min(voiceFrames_ + 1, kLongestVoiceLineFrames);
    if (voiceFrames_ == kLongestVoiceLineFrames) {
        clearModelEffectResource();
    }
}

void QMAudioUtil::switchAllAudio() {
    playEffect("sound/ui/bt_common.mp3");
    allAudioOn_ = !allAudioOn_;
    if (!allAudioOn_) {
        // Stops the engine directly, because stopBackGroundMusic would also forget the path needed
        // to start the track again.
        audio().stopMusic();
        stopAllEffect();
    } else if (musicOn_ && !musicPath_.empty()) {
        // Always loops, even if the track was first asked for without looping.
        audio().playMusic(musicPath_, true);
    }
    saveAudioConfig();
}

void QMAudioUtil::switchAllAudioByVoice() {
    voiceOn_ = !voiceOn_;
    // Only the volumes change, so music goes on silently and is heard again from wherever it has
    // got to.
    applyVolumes();
    saveAudioConfig();
}

void QMAudioUtil::openAllAudio() {
    allAudioOn_ = true;
    openBgMusic();
    openAllEffect();
}

void QMAudioUtil::closeAllAudio() {
    allAudioOn_ = false;
    // This forgets the track, so unlike switchAllAudio, openAllAudio does not bring the music back
    // by itself.
    closeBgMusic();
    closeAllEffect();
}

void QMAudioUtil::openBgMusic() {
    musicOn_ = true;
    saveAudioConfig();
}

void QMAudioUtil::closeBgMusic() {
    stopBackGroundMusic();
    musicOn_ = false;
    saveAudioConfig();
}

void QMAudioUtil::openAllEffect() {
    effectsOn_ = true;
    saveAudioConfig();
}

void QMAudioUtil::closeAllEffect() {
    stopAllEffect();
    effectsOn_ = false;
    saveAudioConfig();
}

void QMAudioUtil::exitStopAndSaveConfig() {
    stopAllEffect();
    audio().stopMusic();
    saveAudioConfig();
}

void QMAudioUtil::setBgMusicVolume(float volume) {
    if (voiceOn_) {
        musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
        applyVolumes();
    }
}

void QMAudioUtil::setEffectMusicVolume(float volume) {
    if (voiceOn_) {
        // Values outside the range are pulled in, so 1.5 is stored as 1.
        effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
        applyVolumes();
    }
}

void QMAudioUtil::loadAudioConfig() {
    // On a first run no key is stored yet, so everything starts switched on and at full volume.
    allAudioOn_ = settings().getBool(KEY_ALL_AUDIO, true);
    voiceOn_ = settings().getBool(KEY_VOICE_AUDIO, true);
    musicOn_ = settings().getBool(KEY_BG_MUSIC, true);
    effectsOn_ = settings().getBool(KEY_EFFECT_MUSIC, true);
    musicVolume_ = settings().getFloat(KEY_BG_VOLUME, 1);
    effectsVolume_ = settings().getFloat(KEY_EFFECT_VOLUME, 1);
    applyVolumes();
}

void QMAudioUtil::saveAudioConfig() const {
    settings().setBool(KEY_ALL_AUDIO, allAudioOn_);
    settings().setBool(KEY_VOICE_AUDIO, voiceOn_);
    settings().setBool(KEY_BG_MUSIC, musicOn_);
    settings().setBool(KEY_EFFECT_MUSIC, effectsOn_);
    settings().setFloat(KEY_BG_VOLUME, musicVolume_);
    settings().setFloat(KEY_EFFECT_VOLUME, effectsVolume_);
    settings().flush();
}

void QMAudioUtil::applyVolumes() const {
    // Muting sends 0 but leaves the stored volume alone, so a music volume of 0.6 is back at 0.6
    // when the voice switch goes on.
    audio().setMusicVolume(voiceOn_ ? musicVolume_ : 0);
    audio().setEffectsVolume(voiceOn_ ? effectsVolume_ : 0);
}
