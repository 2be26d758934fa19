/*
 * Checks the ledger of unlockable items, which is read from a table and keeps the unlocks and the
 * coin balance. An item is found by its id or by its sort and position, and its type and coin
 * value tell how it is unlocked and what it costs or earns. Unlocks and balance are kept
 * separately: purchase() marks an item, and the caller takes the price off with addVGC().
 */
#include "Classes/unlock/IRCManager.h"

#include "engine/base/Clock.h"
#include "tests/support/EngineFixture.h"

#include <climits>

namespace {

using Type = IRCManager::Type;

class IRCManagerTest : public EngineFixture {
protected:
    IRCManagerTest() {
        writeFile("items.csv",
                  "sort,id,mode,type,coin\r\n"
                  "hair,101,3,0,2\r\n"
                  "cake,201,4,1,\r\n"
                  "hair,102,3,1,\r\n"
                  "hair,103,3,2,-30\r\n"
                  "hair,104,3,3,lots\r\n"
                  "spa_tool_1,301,3,2,-5\r\n");
        ledger.initConfig("items.csv");
    }

    static std::string idsOf(const std::vector<CSVItem*>& items) {
        std::string ids;
        for (const CSVItem* item : items) {
            ids += item->getID() + " ";
        }
        return ids;
    }

    IRCManager& ledger = *IRCManager::getInstance();
};

TEST_F(IRCManagerTest, PositionsCountTheRowsOfOneSortFromOne) {
    // Positions below 1 are treated as 1. Rows of other sorts are not counted, so "hair" 3 is item
    // 103 although it stands fourth in the table.
    for (const auto& [position, id] : {std::pair{-5, "101"}, {0, "101"}, {1, "101"}, {3, "103"}}) {
        EXPECT_EQ(ledger.findCSVItem("hair", position), ledger.findCSVItem(id)) << position;
    }
    EXPECT_EQ(ledger.findCSVItem("hair", 5), nullptr);
    EXPECT_EQ(ledger.isFree("hair", 4), Type::NeverAPrize);
    EXPECT_FALSE(ledger.isLocked("hair", 4));
    // The coin field of this row is "lots", which is no number, and the value comes out as 0.
    EXPECT_EQ(ledger.getVGC("hair", 4), 0);
}

TEST_F(IRCManagerTest, ACoinUnlockOutlastsARestartAndAVideoUnlockDoesNot) {
    EXPECT_EQ(ledger.isFree("hair", 3), Type::Coins);
    EXPECT_EQ(ledger.getVGC("hair", 3), -30);
    ledger.purchase("hair", 2);
    ledger.purchase("103");
    ledger.addVGC(-30);
    EXPECT_FALSE(ledger.isLocked("hair", 2));

    restart();
    // Takes back the unlocks of video items alone. Item 102 is a video item again, while 103,
    // bought for coins, stays free with a price of 0.
    ledger.unPurchaseAll(Type::Video);
    EXPECT_EQ(ledger.isFree("hair", 2), Type::Video);
    EXPECT_EQ(ledger.isFree("hair", 3), Type::Free);
    EXPECT_EQ(ledger.getVGC("hair", 3), 0);
    EXPECT_EQ(ledger.getTotalVGC(), -30);
}

TEST_F(IRCManagerTest, AnEarningIsPaidInHalfOfAllSecondsAndSteadilyWithinOne) {
    int earned = 0;
    for (int second = 0; second < 1000; ++second) {
        engine::wallClock().advance(1);
        const int coins = ledger.getVGC("hair", 1);
        // Asking again within the same second must give the same answer, so a value shown on
        // screen and then paid cannot differ.
        ASSERT_EQ(ledger.getVGC("hair", 1), coins);
        earned += coins;
    }
    // Item 101 earns 2 coins in about half of the 1000 seconds, which makes 1000. For independent
    // even chances the standard deviation is about 32 coins, so 120 leaves nearly four of them as
    // room.
    EXPECT_NEAR(earned, 1000, 120);
}

TEST_F(IRCManagerTest, PrizePoolsLeaveOutToolsUnlockedItemsAndTypeThree) {
    ledger.purchase("102");
    EXPECT_EQ(idsOf(ledger.getUnpurchasedItems("hair")), "101 103 104 ");
    // Across all sorts the type 3 item 104 and the tool 301 are left out, but asking for "hair" by
    // name above still lists 104. The free item 101 counts as not purchased.
    EXPECT_EQ(idsOf(ledger.getAllUnpurchasedItems()), "101 201 103 ");
    EXPECT_EQ(idsOf(ledger.getUnpurchasedItemsByMode("3")), "101 103 ");
}

TEST_F(IRCManagerTest, TheBalanceSaturates) {
    ledger.addVGC(INT_MAX);
    ledger.addVGC(10);
    EXPECT_EQ(ledger.getTotalVGC(), INT_MAX);
    // The first round gives INT_MAX + INT_MIN = -1, the second would fall below the range and
    // stops at INT_MIN, and the third stays there.
    for (int times = 0; times < 3; ++times) {
        ledger.addVGC(INT_MIN);
    }
    EXPECT_EQ(ledger.getTotalVGC(), INT_MIN);
}

TEST_F(IRCManagerTest, AMissingOrMalformedTableMakesEverythingFree) {
    // This table would be readable but for its bare \n line ends; the good one uses \r\n.
    writeFile("unix.csv", "sort,id,type\nhair,101,1\n");
    writeFile("junk.csv", "\"\xFF\r,,\r\x01");
    for (const char* table : {"missing.csv", "unix.csv", "junk.csv"}) {
        ledger.initConfig(table);
        ledger.purchase("hair", 3);
        EXPECT_EQ(ledger.isFree("hair", 2), Type::Free) << table;
        EXPECT_EQ(ledger.getVGC("hair", 3), 0) << table;
    }
    ledger.initConfig("items.csv");
    // The purchases made under the broken tables found no item and must not have been stored for
    // this one.
    EXPECT_TRUE(ledger.isLocked("hair", 3));
}

}  // namespace
