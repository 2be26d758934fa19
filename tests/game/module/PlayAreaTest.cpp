/*
 * Tests what the play areas share: price badges, pay for finished jobs, and videos asked for after
 * a delay. A bare area stands in for a real one, and the ledger is loaded with one entry that
 * earns and one that costs. Tools are given keys into that ledger and handed to the locks, which
 * decide what is shown and paid. Whether the wage is on offer changes by chance, so tests wait for
 * the value they need before they act.
 */
#include "Classes/depends/module/common/PlayArea.h"

#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/depends/module/common/ToolLocks.h"
#include "tests/support/GameFixture.h"

#include <map>

using namespace engine;

namespace {

constexpr int kWage = 7;

// Makes the two ways out of an area public, so that a test can call them directly.
class BareArea : public StudioLayer, public PlayArea {
public:
    using PlayArea::finishArea;
    using PlayArea::leaveForMap;

    BareArea() : PlayArea(*this, {GameData::MType::Spa, "", "", "", SceneEnter::SceneType::Map}) {}
    bool init() {
        const bool built = CFLayer::init();
        addCoinCounter();
        return built;
    }

private:
    void onVideoUnlocked(const std::string& /*sort*/, long /*position*/) override {}
};

class PlayAreaTest : public GameFixture {
protected:
    PlayAreaTest() {
        // The sign of the coin column tells the two apart: the wage earns 7 and the price costs
        // 10.
        ledger.initConfig(writeFile("items.csv", fmt::format("id,mode,sort,type,coin\r\n"
                                                             "101,5,wage,2,{}\r\n"
                                                             "201,5,price,2,-10\r\n",
                                                             kWage)));
    }

    Tool* addTool(const std::map<std::string, std::string>& cells) {
        Tool* tool = Tool::create(writePicture("tool.png", 20, 20), "", "");
        for (const auto& [column, key] : cells) {
            // The keys go in before the tool is handed to the locks, which judge it by them.
            tool->insertConfigData(column, key);
        }
        area->addToContentLayer(tool);
        locks.add(tool);
        return tool;
    }
    Tool* addTool(const std::string& column, const std::string& key) {
        return addTool({{column, key}});
    }
    // The ledger tosses a coin each second for whether a tool earns.
    void waitUntilTheWageIs(int wage) {
        ASSERT_TRUE(runUntil([&] { return ledger.getVGC("wage", 0) == wage; }));
    }
    long videosAskedFor() { return countCalls("showRewardedAds", "freeElement"); }

    IRCManager& ledger = *IRCManager::getInstance();
    Ref<BareArea> area = add<BareArea>();
    // Built from the area, so it has to be declared after it.
    ToolLocks locks{*area};
};

TEST_F(PlayAreaTest, OnlyAPriceGetsAPriceBadge) {
    EXPECT_NE(addTool("sort", "price")->getChildByTag(ItemLockTag::kCoin), nullptr);
    for (const int wage : {kWage, 0}) {
        waitUntilTheWageIs(wage);
        EXPECT_TRUE(ToolLocks::isUsable(addTool("sort", "wage"))) << wage;
    }
}

TEST_F(PlayAreaTest, AFinishedJobPaysWhatItsCoinEntryIsWorthWhenItIsDoneAndOnlyOnce) {
    struct Case {
        const char* coin;
        const char* sort;
        int wageWhenAdded;
        int wageWhenDone;
        int paid;
    };
    // A job pays 7 only if the wage was on offer both when the tool was added and when the job was
    // done. In the second row it is gone by then, so nothing is paid, not even once it is back.
    for (const auto& [coin, sort, whenAdded, whenDone, paid] : {
             Case{"wage", "", kWage, kWage, kWage},
             Case{"wage", "", kWage, 0, 0},
             Case{"wage", "", 0, kWage, 0},
             // An earning "sort" lets the tool earn, but a job pays by its "coin" entry alone,
             // and never takes coins away.
             Case{"", "wage", kWage, kWage, 0},
             Case{"price", "wage", kWage, kWage, 0},
         }) {
        const int before = coins();
        waitUntilTheWageIs(whenAdded);
        Tool* tool = addTool({{"coin", coin}, {"sort", sort}});
        waitUntilTheWageIs(whenDone);
        locks.payForFinishedJob(tool, {});
        // With the wage on offer again, a second payment would show in the coins if either call
        // below made one.
        waitUntilTheWageIs(kWage);
        locks.payForFinishedJob(tool, {});
        locks.toolPrecentCallback(tool, 1);
        run(5);
        EXPECT_EQ(coins() - before, paid)
            << coin << "/" << sort << " " << whenAdded << " " << whenDone;
    }
}

TEST_F(PlayAreaTest, CoveringThirtyCellsPaysOnce) {
    waitUntilTheWageIs(kWage);
    Tool* tool = addTool("coin", "wage");
    // Just under the threshold of 0.3, so nothing may be paid even after the wait.
    locks.toolPrecentCallback(tool, 0.29F);
    run(5);
    EXPECT_EQ(coins(), 0);

    for (int stroke = 0; stroke < 3; ++stroke) {
        locks.toolPrecentCallback(tool, 0.3F);
    }
    run(5);
    // The amount is one or two coins. Three strokes that each paid would give at least three.
    EXPECT_TRUE(coins() == 1 || coins() == 2) << coins();
}

TEST_F(PlayAreaTest, AVideoNotYetAskedForIsDroppedOnEitherWayOut) {
    constexpr float kDelay = 0.25F;
    area->requestVideo("hat", 1, kDelay);
    run(1);
    // Shows that an undisturbed request does go out, without which the counts below would prove
    // nothing.
    ASSERT_EQ(videosAskedFor(), 1);

    for (const auto wayOut : {&BareArea::finishArea, &BareArea::leaveForMap}) {
        area->requestVideo("hat", 1, kDelay);
        (area.get()->*wayOut)();
        // The way out is taken at once, within the delay, and a full second gives a request that
        // was not dropped ample time to show.
        run(1);
        EXPECT_EQ(videosAskedFor(), 1);
    }
}

}  // namespace
