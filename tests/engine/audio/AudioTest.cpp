/*
 * Plays a generated beep through SDL's audio drivers and checks what the engine reports and what
 * reaches the device. The fixture writes the sound, and each test opens a driver before it plays
 * anything. The "disk" driver leaves a recording that can be searched for sound, while the other
 * drivers serve to check state, sound ids and log lines. Playback runs beside the test, so results
 * that take time are polled for.
 */
#include "engine/audio/Audio.h"

#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A tenth of a second of a loud square wave: 8 bits, mono, 8000 samples a second.
std::string beep() {
    constexpr int kSamples = 800;
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The numbers go out as raw bytes, so this counts on a little-endian machine. Two of them pack
    // a pair of 16-bit fields: 0x10001 is PCM and one channel, 0x80001 is one byte a frame and 8
    // bits a sample.
    std::string wave = "RIFF" + word(36 + kSamples) + "WAVEfmt " + word(16) + word(0x10001) +
                       word(8000) + word(8000) + word(0x80001) + "data" + word(kSamples);
    for (int sample = 0; sample < kSamples; ++sample) {
        // Eight-bit samples are unsigned with silence at 0x80, so these two lie 96 below and above
        // it.
        wave += sample % 20 < 10 ? '\x20' : '\xE0';
    }
    return wave;
}

// Polls for about ten seconds at most. The condition is asked again at the end, so it must bear
// being called more than once.
bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1000 && !condition(); ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

class AudioTest : public EngineFixture {
protected:
    AudioTest() { writeFile("beep.wav", beep()); }

    // SDL's "disk" driver writes to a file what would have been heard.
    void openDriver(const char* driver) {
        // SDL reads both variables when the device is opened, so they must be set before open().
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        audio().open(true);
    }

    bool hasSounded() const {
        std::ifstream file(recording, std::ios::binary);
        // Silence is written as zero bytes. A recording that is empty or not there yet counts as
        // silent.
        return std::any_of(std::istreambuf_iterator<char>(file), {},
                           [](char byte) { return byte != 0; });
    }

    const std::string recording = folder() + "heard.raw";
};

class AudioStateTest : public AudioTest, public testing::WithParamInterface<const char*> {};

TEST_P(AudioStateTest, IsTheSameWithOrWithoutADevice) {
    openDriver(GetParam());
    audio().playMusic("beep.wav", true);
    running().enterBackground();
    EXPECT_FALSE(audio().isMusicPlaying());
    running().enterForeground();
    EXPECT_TRUE(audio().isMusicPlaying());

    // A pause the game asked for must outlast a trip to the background; only music that was
    // playing on the way out starts again.
    audio().pauseMusic();
    running().enterBackground();
    running().enterForeground();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().playMusic("missing.mp3", true);
    EXPECT_FALSE(audio().isMusicPlaying());

    const SoundId first = audio().playEffect("beep.wav", true);
    audio().stopEffect(first);
    const SoundId second = audio().playEffect("beep.wav", true);
    // The first id is stale by now. Stopping it again must not touch the second sound, even if
    // that one took over its place.
    audio().stopEffect(first);
    audio().stopEffect(kNoSound);
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(second));
    EXPECT_EQ(audio().playEffect("missing.mp3"), kNoSound);
    EXPECT_EQ(countLogged("missing.mp3"), 2);
}

// "dummy" is a device that makes no sound; "absent" names no driver of SDL, so the same steps run
// without a device.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioStateTest, testing::Values("dummy", "absent"));

TEST_F(AudioTest, EffectsReachTheDeviceUnlessMuted) {
    openDriver("disk");
    // The muted effect has to come first: the recording keeps what was written, so a loud one
    // before it would spoil the check for silence.
    audio().setEffectsVolume(0);
    const SoundId muted = audio().playEffect("beep.wav");
    ASSERT_TRUE(eventually([&] { return !audio().isEffectPlaying(muted); }));
    EXPECT_FALSE(hasSounded());
    audio().setEffectsVolume(1);
    audio().playEffect("beep.wav");
    EXPECT_TRUE(eventually([&] { return hasSounded(); }));
}

TEST_F(AudioTest, MusicReachesTheDeviceAndEnds) {
    openDriver("disk");
    audio().playMusic("beep.wav", false);
    EXPECT_TRUE(eventually([&] { return hasSounded() && !audio().isMusicPlaying(); }));
    EXPECT_FALSE(audio().isMusicUnderWay("beep.wav"));
}

TEST_F(AudioTest, AnUndecodableSoundIsSilentAndLogged) {
    openDriver("dummy");
    writeFile("noise.mp3", "this is no sound at all");
    EXPECT_EQ(audio().playEffect("noise.mp3"), kNoSound);
    audio().playMusic("noise.mp3", true);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(countLogged("noise.mp3"), 2);
}

}  // namespace
