// The one way to play music, effects and voice lines. Screens just ask; the player's stored
// switches and volumes decide what is heard.
//
// Music needs the all-audio and music switches, effects and voice lines the all-audio and effects
// switches. The voice switch, which is the sound check box in play, mutes both volumes.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "engine/base/Scheduler.h"

#include <string>
#include <vector>

inline constexpr const char* KEY_ALL_AUDIO = "AllAudio";
inline constexpr const char* KEY_VOICE_AUDIO = "VoiceAudio";
inline constexpr const char* KEY_BG_MUSIC = "BgMusic";
inline constexpr const char* KEY_EFFECT_MUSIC = "EffectMusic";
inline constexpr const char* KEY_BG_VOLUME = "BgVolume";
inline constexpr const char* KEY_EFFECT_VOLUME = "EffectVolume";

class QMAudioUtil : public LastingSingleTon<QMAudioUtil> {
public:
    // The id of an effect that the switches kept from playing.
    static constexpr unsigned kMuted = 0xFFFFFFFF;

    QMAudioUtil() { loadAudioConfig(); }

    // Music

    // Does not restart a track that is playing or paused. While music is off, only remembers it.
    void playBackGroundMusic(const std::string& path, bool loop = true);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(const std::string& path);

    // Effects

    // Answers the sound's id.
    unsigned playEffect(const std::string& path, bool loop = false);
    unsigned playEffectWithStop(const std::string& path, bool loop, unsigned soundId);
    void playRandomEffect(const std::vector<std::string>& paths);
    void stopEffectBySoundId(unsigned soundId);
    void stopAllEffect();
    // Does nothing: effects are known by id, and the short ones it is called for may ring out.
    void stopEffectByPath(const std::string& path);
    void preloadEffect(const std::string& path);

    // Voice lines

    // Further lines are dropped for `seconds`, so that the girl never talks over herself.
    void playModelEffect(const std::string& path, float seconds);
    void clearModelEffectResource() { voiceLine_.clear(); }
    // For a caller that counts frames: from the 240th call on, each frees the voice.
    void countModelEffectFrame();

    // Switches. Each of these stores the settings.

    void switchAllAudio();
    void switchAllAudioByVoice();
    void openAllAudio();
    void closeAllAudio();
    // The music starts with the next `playBackGroundMusic`.
    void openBgMusic();
    void closeBgMusic();
    void openAllEffect();
    void closeAllEffect();
    void exitStopAndSaveConfig();
    bool getAudioState() const { return allAudioOn_ && voiceOn_; }
    bool getBgMusicState() const { return musicOn_; }
    bool getEffectState() const { return effectsOn_; }

    // Volumes, 0 to 1. Ignored while the voice switch is off; stored by the next save.

    void setBgMusicVolume(float volume);
    void setEffectMusicVolume(float volume);
    float getBgVolume() const { return musicVolume_; }

    void loadAudioConfig();
    void saveAudioConfig() const;

private:
    bool isMusicHeard() const { return allAudioOn_ && musicOn_; }
    void applyVolumes() const;

    bool allAudioOn_ = true;
    bool voiceOn_ = true;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::string musicPath_;
    std::string voiceLine_;
    int voiceFrames_ = 0;
    engine::Timers timers_;
};
