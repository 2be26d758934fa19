/*
 * Tests the fortune wheel from its button to the prize: the daily free spin, the price of the
 * others, which prize a stop gives, and what becomes of a prize when the wheel or the scene is
 * left early. Spins start from a tap or from a rewarded video, and the prize is then taken in a
 * popup. Time and chance are steered through the wall clock and the seed, so results can be
 * repeated.
 */
#include "Classes/rewards/FortuneWheel.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/rewards/FortuneWheelUI.h"
#include "Classes/rewards/Prizes.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "tests/game/rewards/RewardFixture.h"

#include <set>

using namespace engine;

namespace {

class FortuneWheelTest : public RewardFixture {
protected:
    void open() {
        FortuneWheel::show({});
        run(kSettle);
    }
    void takePrize() {
        run(kSettle);
        tapOn("btn_get_1");
        run(kSettle);
    }
    // In coins, or 1 for an item.
    int winnings() const { return coins() + static_cast<int>(lockedAtFirst_ - lockedItems()); }

private:
    std::size_t lockedAtFirst_ = lockedItems();
};

TEST_F(FortuneWheelTest, EveryPrizeHasAnIcon) {
    ASSERT_GT(lockedItems(), 0U);
    for (const CSVItem* item : ledger.getAllUnpurchasedItems()) {
        EXPECT_TRUE(files().exists(prizeIconPath(*item))) << item->getID();
    }
}

TEST_F(FortuneWheelTest, OneSpinADayIsFreeAndTheRestCostThirty) {
    add<FortuneWheelUI>();
    const auto hasHand = [this] {
        return find("btn_raffle")->getChildByTag(KRHelper::kGuidanceTag) != nullptr;
    };
    run(kSettle);
    EXPECT_TRUE(hasHand());
    tapOn("btn_raffle");
    run(kSettle);
    EXPECT_FALSE(isShown("price"));
    tapOn("btn_start");
    run(1.1F);
    // A little over a second has gone from the 24 hours until the next free spin.
    EXPECT_EQ(textOf("time"), "23:59:59");
    EXPECT_TRUE(isShown("price"));
    EXPECT_FALSE(hasHand());
    run(5);
    takePrize();

    // With 29 coins nothing is taken and the button stays enabled. With 30 the price is paid and
    // the button is disabled while the wheel turns.
    for (const auto& [balance, left] : {std::pair(29, 29), std::pair(30, 0)}) {
        // Adding the difference, which may be negative, sets the balance exactly.
        ledger.addVGC(balance - coins());
        tapOn("btn_start");
        EXPECT_EQ(coins(), left);
        EXPECT_EQ(find<Button>("btn_start")->isEnabled(), left == balance);
    }

    wallClock().advance(86400);
    run(1);
    EXPECT_FALSE(isShown("price"));
    EXPECT_TRUE(hasHand());
}

TEST_F(FortuneWheelTest, GivesWhatStopsUnderThePointer) {
    // One entry for each 60 degrees, with 1 for an item: a stop at 120 degrees is entry 2 and pays
    // 20.
    constexpr int kPrizes[] = {1, 50, 20, 1, 50, 20};
    open();
    std::set<int> seen;
    for (int spin = 0; spin < 200 && seen.size() < std::size(kPrizes); ++spin) {
        const int before = winnings();
        // A new seed each time varies the stops yet keeps the test repeatable. The loop ends once
        // all six sectors have come up.
        rng().seed(spin);
        host.send("onAdsRewarded", {"video", "1", "false"});
        hearFromJava();
        run(6);
        // The wheel makes whole turns before it stops, so only the remainder of 360 tells the
        // sector.
        const int angle = static_cast<int>(std::lround(find("raffle")->getRotation())) % 360;
        ASSERT_EQ(angle % 60, 0);
        takePrize();
        ASSERT_EQ(winnings() - before, kPrizes[angle / 60]);
        seen.insert(angle / 60);
    }
    EXPECT_EQ(seen.size(), std::size(kPrizes));
    // Spins earned by videos must not start the timer of the free one.
    EXPECT_EQ(settings().find("key_timer"), nullptr);
}

TEST_F(FortuneWheelTest, AnItemSectorPaysTwentyWhenNothingIsLocked) {
    unlockEverything();
    // Sector 3 holds an item, but with none left to win it pays coins.
    FortuneWheel::showRewardPopup(3);
    takePrize();
    EXPECT_EQ(coins(), 20);
}

TEST_F(FortuneWheelTest, ClosingInMidSpinShowsThePrize) {
    open();
    tapOn("btn_start");
    run(1);
    tapOn("btn_close");
    run(8);
    // The wheel itself is gone, but the spin's prize still appears, and only once.
    EXPECT_EQ(find("FortuneWheel"), nullptr);
    EXPECT_EQ(countShown("WheelPrizeLayer"), 1);
    takePrize();
    EXPECT_GT(winnings(), 0);
}

TEST_F(FortuneWheelTest, LeavingTheSceneLosesNoPrize) {
    open();
    tapOn("btn_start");
    // Leaving in mid-spin pays the prize without the popup. The second half leaves with the popup
    // open, where sector 1 is worth 50.
    leaveScene();
    const int fromTheSpin = winnings();
    EXPECT_GT(fromTheSpin, 0);

    FortuneWheel::showRewardPopup(1);
    leaveScene();
    EXPECT_EQ(winnings(), fromTheSpin + 50);
}

}  // namespace
