#include "Classes/scene/HomeScene.h"

#include "Classes/depends/component/data/GameData.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class HomeSceneTest : public GameFixture {
protected:
    HomeScene* home = add<HomeScene>();
};

TEST_F(HomeSceneTest, TheAgeTipsOpenOnceHoweverOftenTheyAreAskedFor) {
    home->ageCSB();
    home->ageCSB();
    run(1);
    tapOn("btn_ok");
    run(1);
    EXPECT_EQ(find("btn_ok"), nullptr);
}

TEST_F(HomeSceneTest, TheOfferWallsCoinsArePaidOnce) {
    GameData::getInstance()->setIntegralWallRewardNumber(15);
    for (int popups = 0; popups < 2; ++popups) {
        home->onIntegralWallReward();
        run(1);
        tapOn("btn_get");
        run(1);
    }
    EXPECT_EQ(coins(), 15);
}

}  // namespace
