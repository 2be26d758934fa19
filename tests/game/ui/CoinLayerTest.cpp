/*
 * Checks when coins sent flying to the counter are added to the balance. A flight takes about a
 * second and pays on landing, but going to the background, removing the layer or restarting pays
 * it early, and a flight must never pay twice. The last test covers the hint shown for a price.
 */
#include "Classes/ui/CoinLayer.h"

#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class CoinLayerTest : public GameFixture {
protected:
    // The counter member is initialized before this body runs, so the layer is already in the
    // scene during this second.
    CoinLayerTest() { run(1); }
    std::string digits() const { return find<BitmapText>("star_digit")->getString(); }

    CoinLayer* counter = add<CoinLayer>("res/star.csb");
};

TEST_F(CoinLayerTest, CoinsCountWhenTheirStarLands) {
    counter->addCoinWithAction(10, {320, 480}, false);
    // With true the star flies without being credited: the 7 is missing from the balance after
    // landing and also after the layer's removal.
    counter->addCoinWithAction(7, {320, 480}, true);
    run(0.95F);
    EXPECT_EQ(coins(), 0);
    run(0.1F);
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(digits(), "10");
    counter->removeFromParent();
    EXPECT_EQ(coins(), 10);
}

TEST_F(CoinLayerTest, AFlightCutShortIsCreditedThenAndOnlyThen) {
    counter->addCoinWithAction(1, {}, false);
    running().enterBackground();
    EXPECT_EQ(coins(), 1);
    running().enterForeground();
    // Long enough for the flight to have landed, which would show a second payment as 2.
    run(2);
    EXPECT_EQ(coins(), 1);
    EXPECT_EQ(digits(), "1");

    counter->addCoinWithAction(10, {}, false);
    counter->removeFromParent();
    run(2);
    EXPECT_EQ(coins(), 11);
}

TEST_F(CoinLayerTest, AFlightSurvivesQuitting) {
    counter->addCoinWithAction(10, {}, false);
    restart();
    EXPECT_EQ(coins(), 10);
}

TEST_F(CoinLayerTest, TheHintSaysWhetherThePriceCanBePaid) {
    IRCManager::getInstance()->addVGC(30);
    // Prices are negative. With a balance of 30, -30 can just be paid and asks for another tap,
    // while -31 is one star short.
    for (const auto& [price, hint] :
         {std::pair(-30, "再次点击购买"), std::pair(-31, "收集更多的星星")}) {
        counter->showConfirmText(price, {50, 300});
        EXPECT_EQ(find<Text>("floating_text")->getString(), hint);
        // The text is asked for close to the left edge, at x = 50, and must be moved so that it
        // does not stick out.
        EXPECT_GE(find("floating_text")->getWorldBoundingBox().minX(), 0);
        EXPECT_TRUE(counter->isShowingConfirmText());
        run(2.1F);
        EXPECT_FALSE(counter->isShowingConfirmText());
    }
}

}  // namespace
