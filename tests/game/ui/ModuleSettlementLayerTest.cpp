/*
 * Checks the reward popup, which offers a random amount of coins, pays it plain or doubled after a
 * video, and then calls the finish callback. The coins reach the balance by way of the CoinLayer
 * that the fixture adds, so a test has to let the stars land before it compares balances.
 */
#include "Classes/ui/ModuleSettlementLayer.h"

#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/CoinLayer.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

#include <set>

using namespace engine;

namespace {

class ModuleSettlementLayerTest : public GameFixture {
protected:
    ModuleSettlementLayerTest() { add<CoinLayer>("res/star.csb"); }

    // The 0.6 seconds let the popup appear before a test reads its amount or taps on it.
    ModuleSettlementLayer* open() {
        auto* popup = ModuleSettlementLayer::showInNode(scene(), [this] { ++finishes; });
        run(0.6F);
        return popup;
    }
    int amount() const { return std::stoi(find<Text>("quantity")->getString()); }

    int finishes = 0;
};

TEST_F(ModuleSettlementLayerTest, PaysFiveToTenCoinsOnceAndThenFinishes) {
    std::set<int> amounts;
    int total = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        ModuleSettlementLayer* popup = open();
        // Opening again while a popup is up returns the same one, and the second callback is
        // dropped; otherwise finishes would reach twice kRounds.
        ASSERT_EQ(open(), popup);
        amounts.insert(amount());
        total += amount();
        popup->getCoin(false);
        // The second call must pay nothing, or the balance would exceed total.
        popup->getCoin(false);
        step(2);
    }
    run(1.1F);
    // If the six amounts are equally likely, 40 rounds miss one of them with a chance of about 6 *
    // (5/6)^40, or 0.4 percent.
    EXPECT_EQ(amounts, std::set({5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(coins(), total);
    EXPECT_EQ(finishes, kRounds);
}

TEST_F(ModuleSettlementLayerTest, AVideoDoublesTheCoins) {
    host.tell("switch incentive_ad_2", "on");
    open();
    const int single = amount();
    EXPECT_FALSE(isShown("btn_get") || isShown("btn_get_1"));
    tapOn("btn_getfree");
    hearFromJava();
    run(4);
    // After a video the popup stays open, however long, until it is tapped.
    EXPECT_EQ(finishes, 0);
    tapOn("bg");
    run(1.1F);
    EXPECT_EQ(coins(), 2 * single);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(GameData::getInstance()->getGetModuleDouble());
}

TEST_F(ModuleSettlementLayerTest, ThePlainCoinsCanBeTakenAfterAnyVideoThatDoesNotPay) {
    host.tell("switch incentive_ad_2", "on");
    for (const char* outcome : {"skip", "close", "refuse"}) {
        SCOPED_TRACE(outcome);
        host.tell("video", outcome);
        open();
        // Read before the video starts. The balance carries over from one outcome to the next, so
        // the expectation builds on the current coins.
        const int expected = coins() + amount();
        tapOn("btn_getfree");
        hearFromJava();
        run(3);
        tapOn("btn_get_1");
        run(1.1F);
        EXPECT_EQ(coins(), expected);
    }
}

}  // namespace
