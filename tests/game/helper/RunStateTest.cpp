/*
 * Checks that forgetting a run destroys its singletons, newest first, and puts per-run values back
 * to their first ones. The small types below write their names to a shared list as they are
 * destroyed, and the tests compare that order.
 */
#include "Classes/component/helper/RunState.h"

#include "Classes/component/helper/RunStateForTests.h"
#include "Classes/component/helper/SingleTon.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

std::vector<std::string> destroyed;

struct Ledger : SingleTon<Ledger> {
    ~Ledger() override { destroyed.emplace_back("ledger"); }
    int coins = 0;
};

// Reaches the ledger as it is made, so the ledger is the older.
struct Broker : LastingSingleTon<Broker> {
    Broker() { Ledger::getInstance(); }
    ~Broker() { destroyed.emplace_back("broker"); }
};

// Made before the ledger, and reaches it when it goes.
struct Screen : SingleTon<Screen> {
    ~Screen() override {
        destroyed.emplace_back("screen");
        ++Ledger::getInstance()->coins;
    }
};

PerRun<int> greetings{2};

class RunStateTest : public testing::Test {
protected:
    RunStateTest() {
        // Forgetting comes first, because singletons left by an earlier test write to the list as
        // they go.
        forgetRunForTests();
        destroyed.clear();
    }
};

TEST_F(RunStateTest, ANewRunHasNewSingletonsAndFirstValues) {
    Broker::getInstance();
    Ledger::getInstance()->coins = 5;
    greetings.value = 0;

    forgetRunForTests();
    EXPECT_THAT(destroyed, ElementsAre("broker", "ledger"));
    EXPECT_EQ(Ledger::getInstance()->coins, 0);
    EXPECT_EQ(greetings.value, 2);
}

TEST_F(RunStateTest, ASingletonMadeAgainWhileTheRunIsForgottenIsForgottenToo) {
    Screen::getInstance();
    Ledger::getInstance()->coins = 5;

    forgetRunForTests();
    // The ledger is newer and goes first. The screen's destructor then makes another one, which
    // has to be destroyed in the same call, or its coin would reach the next run.
    EXPECT_THAT(destroyed, ElementsAre("ledger", "screen", "ledger"));
    EXPECT_EQ(Ledger::getInstance()->coins, 0);
}

}  // namespace
