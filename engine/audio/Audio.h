// One piece of music and any number of effects. A file that cannot be loaded gives silence and a
// log line. Without a sound device, and headless, nothing is heard but the state is kept the same.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

using SoundId = std::uint32_t;
inline constexpr SoundId kNoSound = 0;

class Audio {
public:
    Audio();
    ~Audio();

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // False while it is paused, by the game or by being in the background.
    bool isMusicPlaying() const;
    // Whether that track is playing or paused: started, and neither stopped nor at its end.
    bool isMusicUnderWay(const std::string& path) const;
    // Empty once stopped.
    const std::string& getMusicPath() const { return musicPath_; }

    void preloadEffect(const std::string& path);
    // `kNoSound` if the file cannot be loaded.
    SoundId playEffect(const std::string& path, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    // Where nothing is heard, an effect that does not loop is over at once.
    bool isEffectPlaying(SoundId id) const;

    // Volumes are clamped to 0..1.
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // Told the path of all music and every effect that is asked for, found or not. For tests.
    void setObserver(std::function<void(const std::string&)> observer);

    // For the platform.
    void open(bool audible);
    void close();
    void setSuspended(bool suspended);

private:
    void applyMusicPause();

    std::unique_ptr<Mixer> mixer_;
    std::function<void(const std::string&)> observer_;
    std::string musicPath_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    SoundId lastId_ = kNoSound;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

Audio& audio();

}  // namespace engine
