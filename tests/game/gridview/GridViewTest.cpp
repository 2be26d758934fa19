#include "Classes/depends/component/gridview/GridView.h"

#include "Classes/depends/component/gridview/Adapter.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The grid covers x 100..400 and y 100..400; items are 100 square.
class GridViewTest : public EngineFixture {
protected:
    void fill(int count, GridView::Direction direction = GridView::Direction::Vertical,
              int lines = 3) {
        grid = add<GridView>(Size(300, 300));
        grid->setPosition(250, 250);
        grid->setDirection(direction, lines);
        grid->setOnItemClick([this](GridView*, long position) { clicks.push_back(position); });
        auto* adapter = create<Adapter>(grid);
        for (int made = 0; made < count; ++made) {
            adapter->addData(create<ColorLayer>(kWhite, Size(100, 100)));
        }
        step();
    }
    Vec2 centerOf(long position) const {
        return grid->getItemNode(position)->getWorldBoundingBox().center();
    }

    GridView* grid = nullptr;
    std::vector<long> clicks;
};

TEST_F(GridViewTest, FillsRowsWhenVerticalAndColumnsWhenHorizontal) {
    fill(7);
    grid->setVSpace(10);
    step();
    EXPECT_EQ(centerOf(3), Vec2(350, 350));
    EXPECT_EQ(centerOf(7), Vec2(150, 130));
    EXPECT_EQ(grid->getMaxOffset(), 20);
    EXPECT_EQ(grid->getItemNode(0), nullptr);
    EXPECT_EQ(grid->getItemNode(8), nullptr);

    fill(7, GridView::Direction::Horizontal, 2);
    EXPECT_EQ(centerOf(2), Vec2(150, 250));
    EXPECT_EQ(centerOf(7), Vec2(450, 350));
    EXPECT_EQ(grid->getMaxOffset(), -100);
}

TEST_F(GridViewTest, AWobblyTapClicksButADragDoesNot) {
    fill(7);
    for (const auto& [wobble, opacityWhileHeld] : {std::pair(10, 150), std::pair(11, 255)}) {
        press({350, 350});
        moveTo({350 - wobble, 350});
        EXPECT_EQ(grid->getItemNode(3)->getOpacity(), opacityWhileHeld);
        release();
        EXPECT_EQ(grid->getItemNode(3)->getOpacity(), 255);
    }
    EXPECT_THAT(clicks, ElementsAre(3));
}

TEST_F(GridViewTest, ASecondFingerNeitherClicksNorScrolls) {
    fill(30);
    press(centerOf(1), 0);
    press(centerOf(5), 1);
    EXPECT_EQ(grid->getItemNode(5)->getOpacity(), 255);
    moveTo({250, 350}, 1);
    release(1);
    release(0);
    EXPECT_EQ(grid->getContentOffset(), 0);
    tap(centerOf(2));
    EXPECT_THAT(clicks, ElementsAre(1, 2));
}

TEST_F(GridViewTest, WhatIsClippedOrHiddenIsNeitherSeenNorTouched) {
    fill(12);
    EXPECT_EQ(pixelAt({150, 110}), kWhite);
    EXPECT_EQ(pixelAt(centerOf(10)), kBlack);
    tap(centerOf(10));
    grid->setVisible(false);
    tap(centerOf(1));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(GridViewTest, GlidesOnAfterAFlingAndSpringsBackFromPastAnEnd) {
    fill(30);
    press({250, 200});
    moveTo({250, 220});
    release();
    run(1);
    // 20, then 18 + 16.2 + ... down to the first step of 1 or less.
    EXPECT_NEAR(grid->getContentOffset(), 191.5F, 0.1F);

    using enum GridView::ScrollState;
    std::vector<GridView::ScrollState> states;
    grid->setScrollListener([&](GridView::ScrollState state, float) {
        if (states.empty() || states.back() != state) {
            states.push_back(state);
        }
    });
    drag({250, 390}, {250, 110});
    EXPECT_LT(grid->getContentOffset(), 0);
    run(0.4F);
    EXPECT_NEAR(grid->getContentOffset(), 0, 0.01F);
    EXPECT_THAT(states, ElementsAre(DragStarted, Dragging, TouchEnded, AutoScrollStarted,
                                    AutoScrolling, AutoScrollEnded));
}

TEST_F(GridViewTest, WithSnappingADragEndsOnTheNearestPageOrAtTheEnd) {
    fill(30);
    grid->setPageSnapping(true);
    for (const auto& [pull, rest] : {std::pair(100, 0), {200, 300}, {200, 600}, {200, 700}}) {
        drag({250, 150}, {250, 150 + pull});
        run(1);
        EXPECT_NEAR(grid->getContentOffset(), rest, 0.01F);
    }
}

TEST_F(GridViewTest, OnlyTheLatestScrollRequestRuns) {
    fill(30);
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(0.5F, true);
    step(2);
    EXPECT_EQ(grid->getContentOffset(), 0);
    step();
    EXPECT_NEAR(grid->getContentOffset(), 700, 25);
    run(0.5F);
    EXPECT_NEAR(grid->getContentOffset(), 0, 0.01F);
}

}  // namespace
