/*
 * Tests the free store, where watching videos fills a row's count until its item can be taken. The
 * data manager holds the rows, their targets and counts and picks an item for each; the layer
 * shows them and follows whether a video can be had. Counts and times are kept in the settings,
 * which tests write directly to set up a case. The last test covers the store's button in a scene
 * and when it carries the guiding hand.
 */
#include "Classes/component/helper/KRHelper.h"
#include "Classes/rewards/AdsRewardDataManager.h"
#include "Classes/rewards/AdsRewardLayer.h"
#include "Classes/rewards/AdsRewardUILayer.h"
#include "Classes/rewards/Prizes.h"
#include "Classes/rewards/RewardClock.h"
#include "engine/render/TextureCache.h"
#include "tests/game/rewards/RewardFixture.h"

using namespace engine;

namespace {

constexpr const char* kRow = "dress_row";

class FreeStoreTest : public RewardFixture {
protected:
    void open() {
        AdsRewardLayer::show(nullptr);
        run(kSettle);
    }
    template <class T = Node>
    T* inRow(std::string_view name) const {
        return find(kRow)->getChildByName<T>(name);
    }
    // Asks for the row's product each time, so it shows whether the store keeps to its choice. It
    // is looked up in the ledger by ID.
    CSVItem* offer() const { return ledger.findCSVItem(store.getRewardProductID(kRow)); }

    AdsRewardDataManager& store = *AdsRewardDataManager::getInstance();
};

TEST_F(FreeStoreTest, ReadsAnOddTableWithoutHarm) {
    const AdsRewardDataManager odd(
        writeFile("odd.csv", "name,mode,target\r\na,2,5\r\nb,3,0\r\nc,3,many\r\na,3,7\r\n"));
    EXPECT_EQ(odd.getRewardItemName(), (std::vector<std::string>{"a", "b", "c", "a"}));
    // The later of two rows with the same name sets the target, though both stay in the list of
    // names. A target of 0 or one that is no number becomes 1, so a row always needs at least one
    // video.
    EXPECT_EQ(odd.getItemTarget("a"), 7);
    EXPECT_EQ(odd.getItemTarget("b"), 1);
    EXPECT_EQ(odd.getItemTarget("c"), 1);

    odd.increaseItemSuccessCount("a", 2);
    // A name that is not in the table is ignored and leaves no count behind.
    odd.increaseItemSuccessCount("none", 2);
    EXPECT_EQ(settings().getInt("ADS_REWARD_ITEM_PREFIX_a_COUNT_SUFIX"), 2);
    EXPECT_EQ(odd.getItemCurrentCount("none"), 0);
    EXPECT_EQ(odd.getRewardProductID("none"), "");
    EXPECT_TRUE(AdsRewardDataManager("missing.csv").getRewardItemName().empty());
}

TEST_F(FreeStoreTest, ARowKeepsItsOfferUntilTheChildOwnsIt) {
    const std::size_t candidates = ledger.getUnpurchasedItemsByMode("3").size();
    ASSERT_GT(candidates, 0U);
    for (std::size_t bought = 0; bought < candidates; ++bought) {
        CSVItem* item = offer();
        ASSERT_NE(item, nullptr);
        // Asking again must give the same item while it is still locked.
        EXPECT_EQ(offer(), item);
        EXPECT_EQ(item->getMode(), "3");
        // The last two digits of the ID are the item's position within its sort.
        EXPECT_TRUE(ledger.isLocked(item->getSort(), std::stoi(item->getID()) % 100));
        // Once bought, the item may not be offered again, so the loop uses up all candidates and
        // the row then has no product.
        item->purchase();
    }
    EXPECT_EQ(store.getRewardProductID(kRow), "");
}

TEST_F(FreeStoreTest, GivesTheItemItShowsAndThenCoinsWhenThatWasTheLast) {
    // The offer is taken first, since with everything unlocked there would be none. Giving back
    // that one item makes it the last that is locked.
    CSVItem* last = offer();
    unlockEverything();
    last->unPurchase();
    // The count has to reach the target before the layer opens, so that the item can be taken at
    // once.
    store.increaseItemSuccessCount(kRow, store.getItemTarget(kRow));
    open();
    EXPECT_EQ(inRow<Sprite>("icon")->getTexture(), textureCache().load(prizeIconPath(*last)));
    tap(inRow("btn_get"));
    run(kSettle + 1);
    EXPECT_TRUE(last->isPurchase());
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(inRow<Sprite>("icon")->getTexture(), textureCache().load("ui/free_store/coins.png"));

    store.increaseItemSuccessCount(kRow, store.getItemTarget(kRow));
    // The count was raised behind the open layer, which has to be told to read it again.
    find<AdsRewardLayer>("AdsRewardLayer")->updateUI();
    tap(inRow("btn_get"));
    // The row has no item left, so the popup shows an amount of coins and no dress.
    EXPECT_EQ(textOf("quantity"), "10");
    EXPECT_FALSE(isShown("dress_icon"));
    run(kSettle);
    EXPECT_EQ(coins(), 10);
}

TEST_F(FreeStoreTest, FollowsTheVideosAvailabilityAndCountsEachOnce) {
    host.tell("video", "none");
    open();
    EXPECT_FALSE(inRow<Button>("btn_watch")->isEnabled());
    host.tell("video", "reward");
    // The open layer has to enable its button on this message, without being opened again.
    host.send("onAdsLoaded", {"3571"});
    hearFromJava();
    tap(inRow("btn_watch"));
    // A reward message without a second tap must not raise either count.
    host.send("onAdsRewarded", {"again", "1", "false"});
    hearFromJava();
    EXPECT_EQ(store.getItemCurrentCount(kRow), 1);
    EXPECT_EQ(settings().getInt("CLICK_ADS_COUNT_KEY"), 1);
}

TEST_F(FreeStoreTest, TheButtonHasAHandOnlyWhileAVideoMayBeWatched) {
    struct Case {
        const char* what;
        int windowAge;
        int videos;
        int restAge;
        bool hasHand;
    };
    // The ages are seconds since the day's window began and since the last video. A rest lasts 60
    // seconds and a window allows 21 videos, so 20 leaves one more. The window still holds at
    // 86400 seconds and is over at 86401, and a new one needs no rest. A window more than a day
    // ahead also counts as over, while a last video in the future means no hand.
    const Case cases[] = {
        {"resting", 100, 2, 59, false},
        {"rested", 100, 2, 60, true},
        {"clock set back", 100, 2, -500, false},
        {"the 21st video", 100, 20, 61, true},
        {"used up", 86400, 21, 9000, false},
        {"a new day", 86401, 21, 10, true},
        {"a window far in the future", -86401, 21, 10, true},
    };
    for (const Case& given : cases) {
        storeTime("ONEDAY_CLICK_ADS_TIME_KEY", nowInSeconds() - given.windowAge);
        storeTime("LAST_CLICK_ADS_TIME_KEY", nowInSeconds() - given.restAge);
        settings().setInt("CLICK_ADS_COUNT_KEY", given.videos);
        // The button is made anew for each case, after the settings are written, so that it goes
        // by the values just stored.
        const Node* button = AdsRewardUILayer::showInNode(scene())->findView("btn_freestore");
        EXPECT_EQ(button->getChildByTag(KRHelper::kGuidanceTag) != nullptr, given.hasHand)
            << given.what;
    }
}

}  // namespace
