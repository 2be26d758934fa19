/*
 * Plays the cake decorating screen through its tray of tools, its side grid of items and its
 * buttons, and checks what is shown after given stretches of game time. The fixture opens the
 * screen and finds it by name, and the helpers turn the tray or tap a tool and then run a second
 * so that the movement can finish. Tests about something half done call tap, scrollToPage or
 * hideGrid directly and run shorter times.
 */
#include "Classes/scene/DecorateCake.h"

#include "Classes/depends/component/gridview/ItemLockTag.h"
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

    Rect panel() const { return find("item_panel")->getWorldBoundingBox(); }
    Rect grid() const { return cake->getGrid()->getWorldBoundingBox(); }
    // The selection mark is a child that every item looked up here must have, and its visibility
    // tells whether the item is chosen.
    bool isChosen(long position) const {
        return cake->getGrid()
            ->getItemNode(position)
            ->getChildByTag(ItemLockTag::kSelection)
            ->isVisible();
    }

    DecorateCake* cake = nullptr;
};

constexpr float kScreenWidth = 640;

TEST_F(DecorateCakeTest, ATouchThatTakesTheActiveToolSkipsOneMoveOfTheGrid) {
    tapTool(1, 1);
    // The event makes the next hideGrid pass without effect, once: the first call below leaves the
    // grid shown and the second takes it away.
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
    // No time runs after this scroll begins, so the grid is on its way out but still shown when
    // the item is clicked.
    cake->getTray()->scrollToPage(3, true);
    ASSERT_TRUE(isShown("item_grid"));
    cake->itemClick(cake->getGrid(), 1);
    EXPECT_EQ(find("piece"), nullptr);
}

// The first cream and the first piece of a run each bring a hint half a second later.
TEST_F(DecorateCakeTest, AToolTappedBeforeAHintAppearsLeavesItToCome) {
    struct Case {
        int page;
        int tool;
        long item;
        int otherTool;
        const char* hint;
    };
    for (const Case& first : {Case{2, 2, 2, 1, "promptCake"}, Case{3, 1, 1, 2, "promptDeco"}}) {
        turnTo(first.page);
        tapTool(first.page, first.tool);
        cake->itemClick(cake->getGrid(), first.item);
        // The tap follows the click with no time between, so the hint's half second is still
        // running when the other tool is chosen.
        tap(cake->getTray()->getTool(first.page, first.otherTool));
        run(1);
        EXPECT_TRUE(isShown(first.hint)) << first.hint;
    }
}

TEST_F(DecorateCakeTest, TheGridSlidesBesideItsPanelAndIsOffTheScreenBeforeItGoes) {
    GridView* items = cake->getGrid();
    EXPECT_EQ(items->getParent(), cake->getUILayer());
    EXPECT_EQ(items->getLocalZOrder(), 100);

    // A plain tap, because tapTool would run a whole second and miss the stage at which the panel
    // has arrived and the grid has not.
    tap(cake->getTray()->getTool(1, 1));
    run(0.15F);
    EXPECT_FLOAT_EQ(panel().maxX(), kScreenWidth);
    EXPECT_GT(grid().maxX(), kScreenWidth + 1) << "the grid takes longer";
    run(1);
    EXPECT_FLOAT_EQ(grid().maxX(), kScreenWidth);
    EXPECT_FLOAT_EQ(grid().center().y, panel().center().y);

    cake->hideGrid();
    run(0.15F);
    EXPECT_TRUE(isShown("item_grid")) << "partway out";
    // Stops at the moment the grid turns invisible, to prove that by then its left edge had
    // reached the right edge of the screen, give or take half a unit.
    ASSERT_TRUE(runUntil([items] { return !items->isVisible(); }, 1));
    EXPECT_GE(grid().minX(), kScreenWidth - 0.5F);
    run(1);
    EXPECT_GE(panel().minX(), kScreenWidth);
}

TEST_F(DecorateCakeTest, AnItemPressedWhileTheShowingGridIsNudgedIsStillPicked) {
    tapTool(1, 1);
    ASSERT_TRUE(isChosen(1));
    // Showing a grid that is already out sets it moving again, and the press 0.05 seconds later
    // falls within that movement.
    cake->showGrid();
    run(0.05F);
    press(cake->getAdapter()->getItemWorldPos(2));
    run(0.5F);
    release();
    run(0.5F);
    EXPECT_TRUE(isChosen(2));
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
    // The same node takes another name on this page, so the test keeps its pointer from before
    // instead of looking for btn_done again.
    EXPECT_EQ(button->getName(), "btn_next_operation");
    EXPECT_FALSE(runUntil([&] { return button->getScale() != 1; }, 2));
}

}  // namespace
