/*
 * Drives the reward broker from the request for a video to the outcome its delegates hear, with a
 * scripted host in place of the platform. A test tells the host how to answer, shows an ad or
 * sends an event, and then calls deliver, since outcomes do not arrive before that. The screen
 * records what it hears as text and counts, which the tests compare with what they expect.
 */
#include "Classes/unlock/QMRewardManager.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "engine/audio/Audio.h"
#include "tests/support/HostFixture.h"

namespace {

using Texts = std::vector<std::string>;

struct Screen final : ZVRewardAdsDelegate {
    void onRewardAdsStateChanged() override { ++stateChanges; }
    void onRewardAdsPlayed(const std::string& name, RewardCode code, bool skipped,
                           const std::string& rewardName, int rewardIndex, int amount) override {
        // The fields are name, code, skipped, reward name, index and amount, so a video watched to
        // its end for item 3 of hair reads "freeElement,1,false,hair,3,1".
        outcomes.push_back(fmt::format("{},{},{},{},{},{}", name, static_cast<int>(code), skipped,
                                       rewardName, rewardIndex, amount));
    }

    int stateChanges = 0;
    Texts outcomes;
};

class QMRewardManagerTest : public HostFixture {
protected:
    QMRewardManagerTest() {
        host.registerServices();
        QMAdsManager::getInstance()->setKoraPrepared(true);
        broker.addDelegate(&screen);
    }
    // The broker is a singleton and outlives the fixture, so it has to drop its pointer to the
    // screen before that member is destroyed.
    ~QMRewardManagerTest() override { broker.clearDelegates(); }

    QMRewardManager& broker = *QMRewardManager::getInstance();
    Screen screen;
};

TEST_F(QMRewardManagerTest, EveryEndingHasItsOutcomeAndBringsTheMusicBack) {
    // Each row gives the host's two answers, the outcomes they lead to, and the alert shown, where
    // an empty string means that no dialog may appear.
    const struct {
        const char* network;
        const char* video;
        Texts outcomes;
        std::string alert;
    } endings[] = {
        {"on", "reward", {"freeElement,1,false,hair,3,1"}, ""},
        {"on", "skip", {"freeElement,1,true,hair,3,0"}, ""},
        {"on", "close", {}, ""},
        {"on", "refuse", {",2,true,hair,3,0"}, ""},
        {"on", "none", {",2,true,hair,3,0"}, "视频暂时无法播放，请稍后再试！"},
        {"off", "reward", {",3,true,hair,3,0"}, "对不起，网络连接失败，请检查你的网络设置！"},
    };
    writeFile("music.mp3", "ID3");
    QMAudioUtil::getInstance()->playBackGroundMusic("music.mp3");
    for (const auto& [network, video, outcomes, alert] : endings) {
        SCOPED_TRACE(video);
        host.tell("network", network);
        host.tell("video", video);
        host.forgetCalls();
        broker.showRewardAd("hair", 3);
        // The pause comes after the request, so music that plays at the end of the round must have
        // been resumed by the video's ending.
        QMAudioUtil::getInstance()->pauseBackgroundMusic();
        EXPECT_EQ(screen.outcomes, Texts());

        deliver();
        // Taking the outcomes out leaves the list empty for the next row, which shares the same
        // screen.
        EXPECT_EQ(std::exchange(screen.outcomes, {}), outcomes);
        EXPECT_TRUE(alert.empty() ? !host.wasCalled("popAlertDialog")
                                  : host.wasCalled("popAlertDialog", alert));
        EXPECT_TRUE(engine::audio().isMusicPlaying());
    }
}

TEST_F(QMRewardManagerTest, OnlyTwoRewardsArePlacementsOfTheirOwn) {
    for (const auto& [reward, placement] : {std::pair{"freeDouble", "freeDouble"},
                                            {"freeGift", "freeGift"},
                                            {"freeShop", "freeElement"},
                                            {"map", "freeElement"}}) {
        host.forgetCalls();
        broker.showRewardAd(reward, 0);
        EXPECT_TRUE(host.wasCalled("showRewardedAds", placement)) << reward;
    }
}

TEST_F(QMRewardManagerTest, ListenersHearOnlyOfChangesInAVideosAvailability) {
    // Returns the running total, not the increase, so a repeated number below means that the last
    // event was not passed on.
    const auto changesAfter = [this](const char* event, const Texts& arguments) {
        host.send(event, arguments);
        deliver();
        return screen.stateChanges;
    };
    EXPECT_EQ(changesAfter("onAdsLoaded", {"3569"}), 0);
    EXPECT_EQ(changesAfter("onAdsLoaded", {"3571"}), 1);
    EXPECT_EQ(changesAfter("onAdsLoaded", {"3571"}), 1);
    host.tell("video", "none");
    EXPECT_EQ(changesAfter("onAdsFailed", {"3571", "gone"}), 2);
    EXPECT_FALSE(broker.getRewardAvailable());
}

}  // namespace
