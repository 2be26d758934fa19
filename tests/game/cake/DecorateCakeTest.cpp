#include "Classes/scene/DecorateCake.h"

#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "engine/input/Events.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class DecorateCakeTest : public GameFixture {
protected:
    DecorateCakeTest() {
        director().replaceScene(DecorateCake::createScene());
        run(1);
        cake = find<DecorateCake>("DecorateCake");
    }
    // Stops the test before its body when the screen could not be built.
    void SetUp() override { ASSERT_NE(cake, nullptr) << "the cake could not be built"; }

    void turnTo(int page) {
        cake->getTray()->scrollToPage(page, true);
        run(1);
    }
    void tapTool(int page, int position) {
        tap(cake->getTray()->getTool(page, position));
        run(1);
    }

    DecorateCake* cake = nullptr;
};

TEST_F(DecorateCakeTest, ATouchThatTakesTheActiveToolSkipsOneMoveOfTheGrid) {
    tapTool(1, 1);
    events().send(kActiveToolTouchEvent, LogicData{nullptr, "false"});
    cake->hideGrid();
    run(1);
    EXPECT_TRUE(isShown("item_grid"));

    cake->hideGrid();
    run(1);
    EXPECT_FALSE(isShown("item_grid"));
    EXPECT_EQ(cake->getCurrentTool(), nullptr);
}

TEST_F(DecorateCakeTest, ACreamPickedAsItsGridLeavesDoesNotBecomeAPiece) {
    turnTo(2);
    tapTool(2, 2);
    cake->getTray()->scrollToPage(3, true);
    ASSERT_TRUE(isShown("item_grid"));
    cake->itemClick(cake->getGrid(), 1);
    EXPECT_EQ(find("piece"), nullptr);
}

TEST_F(DecorateCakeTest, TheDoneButtonPulsesOnlyOnItsPage) {
    turnTo(3);
    const Node* button = find("btn_done");
    ASSERT_NE(button, nullptr);
    const auto pulses = [this, button] {
        return runUntil([button] { return button->getScale() > 1.15F; }, 2);
    };
    EXPECT_TRUE(pulses());

    previewAndBack();
    EXPECT_TRUE(pulses()) << "after the preview";

    turnTo(2);
    EXPECT_EQ(button->getName(), "btn_next_operation");
    EXPECT_FALSE(runUntil([&] { return button->getScale() != 1; }, 2));
}

}  // namespace
