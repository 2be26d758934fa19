/*
 * Tests the title screen and the story that follows it: the age tips, the registration line and
 * the payment of the offer wall's coins. Each test gets a fresh screen from the fixture and works
 * it with taps or direct calls. What leaves the game is read from the host's list of calls.
 */
#include "Classes/scene/HomeScene.h"

#include "Classes/depends/component/data/GameData.h"
#include "engine/ui/Timeline.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class HomeSceneTest : public GameFixture {
protected:
    HomeScene* home = add<HomeScene>("京ICP备00000000号-1A");
};

TEST_F(HomeSceneTest, TheAgeTipsOpenOnceHoweverOftenTheyAreAskedFor) {
    home->ageCSB();
    // If this opened a second copy, one tap on btn_ok would leave a button behind.
    home->ageCSB();
    run(1);
    tapOn("btn_ok");
    run(1);
    EXPECT_EQ(find("btn_ok"), nullptr);
}

TEST_F(HomeSceneTest, TheRegistrationLineStaysInTheStoryClearOfTheCaptions) {
    run(2);
    const Rect onTitle = find("site_registration")->getWorldBoundingBox();
    tapOn("btn_play");
    ASSERT_TRUE(runUntil([this] { return isShown("story"); }, 3));
    run(1);
    const Rect line = find("site_registration")->getWorldBoundingBox();
    EXPECT_GE(line.origin.y, 0);
    EXPECT_EQ(line.origin, onTitle.origin);
    // The picture has a clear margin round the card.
    constexpr float kMargin = 30;
    // The line may reach up to 30 into the paper's box, since that strip is empty.
    EXPECT_LE(line.origin.y + line.size.height,
              find("caption")->findByName("paper")->getWorldBoundingBox().origin.y + kMargin);
    tapOn("site_registration");
    EXPECT_EQ(host.calls().back()[0], "showICPPage");
}

TEST_F(HomeSceneTest, TheOfferWallsCoinsArePaidOnce) {
    // Set once for two pop-ups. The first pays the 15 and uses the number up, so the second adds
    // nothing.
    GameData::getInstance()->setIntegralWallRewardNumber(15);
    for (int popups = 0; popups < 2; ++popups) {
        home->onIntegralWallReward(nullptr);
        run(2);
        // In, and then still.
        EXPECT_EQ(find("CoinRewardPopup")->findAttachment<Timeline>()->getAnimationName(), "in");
        tapOn("btn_get");
        run(1);
    }
    EXPECT_EQ(coins(), 15);
}

}  // namespace
