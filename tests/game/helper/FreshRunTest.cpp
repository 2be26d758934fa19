// A test with no fixture starts as a new run too. Both tests change the run, so whichever of them
// comes second fails unless the first is forgotten in between, in whatever order they run.
#include "Classes/component/helper/RunState.h"
#include "Classes/depends/component/data/GameData.h"

#include <gtest/gtest.h>

namespace {

PerRun<int> visits{0};

void expectANewRunThenChangeIt() {
    EXPECT_EQ(GameData::getInstance()->getModeId(), 1);
    EXPECT_EQ(visits.value, 0);
    GameData::getInstance()->setModeId(4);
    ++visits.value;
}

TEST(FreshRunTest, OneTestWithoutAFixture) {
    expectANewRunThenChangeIt();
}

TEST(FreshRunTest, AnotherTestWithoutAFixture) {
    expectANewRunThenChangeIt();
}

}  // namespace
