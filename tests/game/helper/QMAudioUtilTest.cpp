/*
 * Drives the audio helper against the engine's audio object and checks which tracks were played,
 * which one is current and what the volumes are. The fixture writes small sound files before each
 * test and counts plays by path, so a skipped request shows as a count that did not rise. The
 * tests cover repeated requests, the switch for all audio, voice lines that hold others back, and
 * volumes kept over a restart.
 */
#include "Classes/component/helper/QMAudioUtil.h"

#include "engine/audio/Audio.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

using engine::audio;

namespace {

class QMAudioUtilTest : public EngineFixture {
protected:
    QMAudioUtilTest() {
        for (const char* path : {"a.mp3", "b.mp3", "sound/ui/bt_common.mp3"}) {
            writeFile(path, "ID3");
        }
    }

    long timesPlayed(const char* path) const { return std::ranges::count(soundsPlayed(), path); }

    QMAudioUtil& sound = *QMAudioUtil::getInstance();
};

TEST_F(QMAudioUtilTest, ATrackIsSkippedOnlyWhileItPlaysOrIsPaused) {
    sound.closeBgMusic();
    sound.playBackGroundMusic("a.mp3");
    // Reopening alone starts nothing, and the request made while closed must not make the next one
    // look like a repeat.
    sound.openBgMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    sound.playBackGroundMusic("a.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());
    sound.playBackGroundMusic("a.mp3");
    sound.pauseBackgroundMusic();
    sound.playBackGroundMusic("a.mp3");
    // The first request starts the track, the second finds it playing and the third finds it
    // paused, so one play is counted.
    EXPECT_EQ(timesPlayed("a.mp3"), 1);

    // An empty path drops the paused track, which leaves nothing to resume.
    sound.playBackGroundMusic("");
    sound.resumeBackgroundMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(QMAudioUtilTest, TurningAllAudioBackOnPlaysTheTrackLastAskedFor) {
    sound.playBackGroundMusic("a.mp3");
    sound.switchAllAudio();
    sound.playBackGroundMusic("b.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());
    // This is -1 as an unsigned 32-bit number, returned when no effect was started.
    EXPECT_EQ(sound.playEffect("a.mp3"), 4294967295U);
    sound.switchAllAudio();
    EXPECT_EQ(audio().getMusicPath(), "b.mp3");
    EXPECT_EQ(timesPlayed("sound/ui/bt_common.mp3"), 1);
}

TEST_F(QMAudioUtilTest, AVoiceLineKeepsOthersOutForItsLength) {
    sound.playModelEffect("a.mp3", 2);
    run(1.9F);
    sound.playModelEffect("b.mp3", 2);
    EXPECT_EQ(timesPlayed("b.mp3"), 0);
    run(0.2F);
    sound.playModelEffect("b.mp3", 2);
    EXPECT_EQ(timesPlayed("b.mp3"), 1);
}

TEST_F(QMAudioUtilTest, TheVoiceSwitchMutesTheVolumesWithoutLosingThem) {
    sound.setBgMusicVolume(1.5F);
    sound.setEffectMusicVolume(0.4F);
    sound.switchAllAudioByVoice();
    sound.setBgMusicVolume(0.1F);

    restart();
    QMAudioUtil afterRestart;
    EXPECT_EQ(audio().getMusicVolume(), 0);
    EXPECT_EQ(audio().getEffectsVolume(), 0);
    afterRestart.switchAllAudioByVoice();
    // The 1.5 comes back limited to 1, and the 0.1 set while muted has not replaced it.
    EXPECT_EQ(audio().getMusicVolume(), 1);
    EXPECT_EQ(audio().getEffectsVolume(), 0.4F);
}

}  // namespace
