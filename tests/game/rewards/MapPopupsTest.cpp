/*
 * Checks the pop-ups that open over the map: the daily bonus, the video gift, the gift bag and the
 * rating prompt. Each test opens one through showInNode, taps or calls it more often than needed,
 * and then reads the coins, the closings or the locked items to see that it paid once. Time is
 * controlled by writing the stored record and by running the game for set spans, so the lengths of
 * the runs matter.
 */
#include "Classes/rewards/CountDownRewardLayer.h"
#include "Classes/rewards/DailyBoundsLayer.h"
#include "Classes/rewards/MapVideoRewardLayer.h"
#include "Classes/rewards/RewardClock.h"
#include "Classes/scene/RatingGuideLayer.h"
#include "tests/game/rewards/RewardFixture.h"

using namespace engine;

namespace {

class MapPopupsTest : public RewardFixture {
protected:
    // The record lies one second more than a day back, so the countdown is over and the bag may
    // open.
    void openBagPopup() {
        storeTime("KEY_COUNT_DOWN_RECORD", nowInSeconds() - kSecondsPerDay - 1);
        bag = CountDownRewardLayer::showInNode(scene(), 0);
        bag->showCountDownRewardAnimation();
    }

    // Weak, so that it turns null when the layer is destroyed. Two tests use this to see that the
    // bag has gone.
    Weak<CountDownRewardLayer> bag;
};

TEST_F(MapPopupsTest, TheBonusClosesOnceHoweverItIsTapped) {
    int closings = 0;
    DailyBoundsLayer::showInNode(counter(), nullptr)->setCloseCallback([&] { ++closings; });
    // The second touch starts the fade at once, and the rest do not hold it up.
    for (int touch = 0; touch < 6; ++touch) {
        tap({320, 60});
        run(0.1F);
    }
    // Six touches 0.1 seconds apart take 0.6 seconds, and the pop-up must have left by then.
    EXPECT_EQ(find("DailyBoundsLayer"), nullptr);
    run(kSettle);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(coins(), 10);
    // Once the bonus has been collected, a further request gives null instead of a layer.
    EXPECT_EQ(DailyBoundsLayer::showInNode(counter(), nullptr), nullptr);
}

TEST_F(MapPopupsTest, APopupThatLeftWithItsSceneIsOpenedAnew) {
    // The references keep both old pop-ups alive after their scene has gone, so showInNode cannot
    // pass just because they were destroyed.
    const Ref<Node> bonus = DailyBoundsLayer::showInNode(counter(), nullptr);
    const Ref<Node> gift = MapVideoRewardLayer::showInNode(scene(), {});
    leaveScene();
    showCounter();
    EXPECT_TRUE(DailyBoundsLayer::showInNode(counter(), nullptr)->isRunning());
    EXPECT_TRUE(MapVideoRewardLayer::showInNode(scene(), {})->isRunning());
}

TEST_F(MapPopupsTest, TheVideoGiftPaysOnceWithOrWithoutACounter) {
    for (const int total : {10, 20}) {
        int closings = 0;
        const Ref<MapVideoRewardLayer> gift =
            MapVideoRewardLayer::showInNode(scene(), [&] { ++closings; });
        // While the gift is open, a second request returns the same layer. Its empty callback must
        // not replace the first, which is still expected to be called.
        EXPECT_EQ(MapVideoRewardLayer::showInNode(scene(), {}), gift);
        run(kSettle);
        tapOn("btn_get");
        // Sends the click straight to the handler after the tap has been taken, so the gift itself
        // has to ignore the repeat.
        gift->onButtonClick(gift->findView<Button>("btn_get"), WidgetTouch::Ended);
        run(kSettle);
        EXPECT_EQ(coins(), total);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(gift->isRunning());
        // Removes the counter after the first round, so the second gift has none to fly its coins
        // to and must still raise the total from 10 to 20.
        scene()->removeChildByName(names::kCoinLayer);
    }
}

TEST_F(MapPopupsTest, TheBagsClockReadsWhateverIsStored) {
    const auto ago = [](int seconds) { return std::to_string(nowInSeconds() - seconds); };
    // The time left is 86400 seconds less the age of the record. An age of 86400 - 3661 leaves
    // 3661 seconds, or 01:01:01, and a record 76 hours ahead gives 24 + 76 = 100 hours. Text that
    // is no number counts as a full day.
    const std::pair<std::string, std::string> cases[] = {
        {"soon", "24:00:00"},
        {ago(86400 - 3661), "01:01:01"},
        {ago(86400), "00:00:00"},
        {ago(-76 * 3600), "100:00:00"},
    };
    bag = CountDownRewardLayer::showInNode(scene(), 0);
    for (const auto& [record, shown] : cases) {
        settings().setString("KEY_COUNT_DOWN_RECORD", record);
        bag->refreshCountDownUI(0);
        EXPECT_EQ(textOf("count"), shown);
    }
    // Thirty nines overflow the integer types yet must still show a wait. At 86401 seconds the
    // time left is below zero and the label goes.
    for (const auto& [record, waits] :
         {std::pair(std::string(30, '9'), true), std::pair(ago(86401), false)}) {
        settings().setString("KEY_COUNT_DOWN_RECORD", record);
        bag->refreshCountDownUI(0);
        EXPECT_EQ(isShown("count"), waits) << record;
    }
}

TEST_F(MapPopupsTest, TheBagGivesTheItemsThatItsPopupShows) {
    openBagPopup();
    bag->showCountDownRewardAnimation();
    EXPECT_EQ(countShown("GiftBagPopup"), 1);
    run(kSettle);
    // Taken before the purchase, because the pop-up's sprites may not outlast it.
    std::vector<Ref<Texture>> promised;
    for (const char* name : {"item_0", "item_1", "item_2"}) {
        promised.emplace_back(find<Sprite>(name)->getTexture());
    }
    tapOn("btn_buy");
    // The icons follow each other a second apart. Looking at 0.75, 1.75 and 2.75 seconds keeps
    // clear of the changes.
    run(0.75F);
    for (const Texture* icon : promised) {
        EXPECT_EQ(find<Sprite>("dress_icon")->getTexture(), icon);
        run(1);
    }
    EXPECT_FALSE(bag);
}

TEST_F(MapPopupsTest, TheBagSkipsAnItemThatTheCatalogueLacks) {
    IRCManager::Items items = ledger.getItemCollector();
    std::erase_if(items, [](const CSVItem* item) { return item->getID() == "21005"; });
    ledger.setItemCollector(items);
    // Counted after the item has been dropped from the catalogue, so the drop of two below comes
    // from the bag alone.
    const std::size_t locked = lockedItems();
    openBagPopup();
    run(kSettle);
    tapOn("btn_buy");
    run(2.7F);
    EXPECT_EQ(lockedItems(), locked - 2);
    EXPECT_EQ(countShown("PrizeReceived"), 0);
    EXPECT_FALSE(bag);
}

TEST_F(MapPopupsTest, ARatingResultCountsOnceAndOnlyForAPromptOnStage) {
    const auto askToRate = [this] {
        RatingGuideLayer* prompt = RatingGuideLayer::showInNode(scene(), 0);
        run(kSettle);
        tapOn("btn_reputation");
        return prompt;
    };
    // This prompt leaves the stage before the result arrives, so the result pays nothing.
    askToRate()->removeFromParent();
    step();
    hearFromJava();
    run(kSettle);
    EXPECT_EQ(coins(), 0);

    askToRate();
    // A second tap on the same prompt must not double the payment of 20.
    tapOn("btn_reputation");
    hearFromJava();
    run(kSettle);
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(RatingGuideLayer::showInNode(scene(), 0), nullptr);
}

}  // namespace
