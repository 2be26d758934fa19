/*
 * Switches scenes through the loading screen and checks when the new scene arrives, which request
 * wins, and how advertisements are reported. The fixture registers makers for two blank scenes,
 * and arrives then runs the game until a named screen is shown or the time is up. Game time moves
 * by run and runUntil, apart from the wall clock, which some tests set back or forward in the
 * middle of a switch.
 */
#include "Classes/component/controller/SceneEnter.h"

#include "Classes/component/controller/LoadingLayerBase.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/CFLayer.h"
#include "engine/base/Clock.h"
#include "engine/input/Events.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameFixture.h"

using namespace engine;
using enum SceneEnter::SceneType;

namespace {

// The spa and the cake are blank scenes of those names, and no other is registered.
class SceneEnterTest : public GameFixture {
protected:
    SceneEnterTest() {
        switcher->setSceneCollector(
            {{Spa, [] { return sceneWithScreen(create<Node>(), "spa"); }},
             {Cake, [] { return sceneWithScreen(create<Node>(), "cake"); }}});
    }

    bool arrives(std::string_view name, float seconds) {
        return runUntil([&] { return isShown(name); }, seconds);
    }

    SceneEnter* switcher = SceneEnter::getInstance();
};

TEST_F(SceneEnterTest, TheLoadingScreenLastsTwoSecondsAndFreesTheOldScenesTextures) {
    add<Sprite>("bg/home_bg.jpg");
    switcher->enterScene(Spa);
    // The two checks enclose the two seconds: nothing by 1.7, and the scene by 2.3.
    EXPECT_FALSE(arrives("spa", 1.7F));
    EXPECT_TRUE(isShown("LoadingLayer"));
    EXPECT_EQ(textureCache().find("bg/home_bg.jpg"), nullptr);
    EXPECT_TRUE(arrives("spa", 0.6F));
}

TEST_F(SceneEnterTest, AClockSetBackDoesNotHoldTheLoadingScreen) {
    switcher->enterScene(Spa);
    run(0.5F);
    wallClock().advance(-3600);
    // Half a second has run already, so the scene has 3.1 seconds in all, however far back the
    // clock went.
    EXPECT_TRUE(arrives("spa", 2.6F));
}

TEST_F(SceneEnterTest, AClockSetForwardStillWaitsForTheFade) {
    switcher->enterScene(Spa);
    // By the clock the two seconds are long over, but the scene may not come before 0.9 seconds
    // have run, and has to come by 1.4.
    wallClock().advance(3600);
    EXPECT_FALSE(arrives("spa", 0.9F));
    EXPECT_TRUE(arrives("spa", 0.5F));
}

TEST_F(SceneEnterTest, OfTwoSwitchesTheLaterWinsAndAnUnknownOneIsIgnored) {
    switcher->enterScene(Spa);
    run(0.5F);
    switcher->enterScene(Cake);
    // Photo has no maker and the name below is unknown; neither may displace the cake, and the two
    // leave one line in the log between them.
    switcher->enterScene(Photo);
    switcher->enterScene("NoSuchScene");
    EXPECT_TRUE(arrives("cake", 3));
    // Long enough for the first switch, to the spa, to show itself if it were still pending.
    run(6);
    EXPECT_TRUE(isShown("cake"));
    EXPECT_EQ(countLogged("className must regist in constructor!"), 1);
}

TEST_F(SceneEnterTest, ADoublingVideoSparesOneInterstitial) {
    GameData::getInstance()->setGetModuleDouble(true);
    // The flag is used up by one switch: the count is still 0 after the first and 1 after the
    // second.
    for (const int interstitials : {0, 1}) {
        switcher->enterScene(Spa);
        run(3);
        EXPECT_EQ(countCalls("showInterstitialAds", "task"), interstitials);
    }
}

TEST_F(SceneEnterTest, TheLoadingScreenOutlivesItsSceneAndReportsARefusedVideo) {
    switcher->enterScene(Spa);
    run(3);
    std::vector<RewardAdsInfo> outcomes;
    const Subscription listening = events().listen<RewardAdsInfo>(
        "reward_callback", [&](const RewardAdsInfo& info) { outcomes.push_back(info); });
    host.tell("video", "refuse");
    LoadingLayerBase::_adInstance->showRewardAd("hat", 3);
    // Without a network the second request brings no outcome at all, so the one recorded has to be
    // that of index 3.
    host.tell("network", "off");
    LoadingLayerBase::_adInstance->showRewardAd("hat", 4);
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].code, RewardCode::Failed);
    EXPECT_EQ(outcomes[0].rewardIndex, 3);
}

}  // namespace
