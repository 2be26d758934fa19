/*
 * Drives a ScrollView with simulated fingers, timed moves and resizes, and checks the offset of
 * its contents after each. The fixture builds one horizontal view, and the resize test adds a
 * vertical one. Contents larger than the view slide towards negative offsets to show their far
 * end, so 0 is the upper end of the range. Glides, springs and timed moves get their time from run
 * before they are checked.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParallaxNode.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ScrollViewTest : public EngineFixture {
protected:
    // Anchored at its origin, the view covers 0 to 400 on both axes. The inner width of 2000 lets
    // the offset go from 400 - 2000 = -1600 up to 0.
    ScrollViewTest() : view_(add<ScrollView>(Size(400, 400))) {
        view_->setAnchorPoint({});
        view_->setDirection(ScrollView::Direction::Horizontal);
        view_->setInnerSize({2000, 400});
    }

    float offset() const { return view_->getContentOffset().x; }

    ScrollView* view_;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndGlidesOnlyIfItWasMoving) {
    press({300, 200});
    moveTo({200, 250});
    EXPECT_EQ(view_->getContentOffset(), Vec2(-100, 0));
    // Holding still for half a second uses up the finger's speed, so the release starts no glide.
    run(0.5F);
    release();
    run(1);
    EXPECT_NEAR(offset(), -100, 1);

    drag({300, 200}, {200, 200});
    run(3);
    // The finger alone brings the offset from -100 to -200; the rest has to come from the glide.
    EXPECT_LT(offset(), -280);
}

TEST_F(ScrollViewTest, SpringsBackFromItsEnds) {
    press({10, 200});
    moveTo({110, 200});
    // Past an end the contents lag behind: 100 units of finger give less than 100 of offset.
    EXPECT_GT(offset(), 10);
    EXPECT_LT(offset(), 100);
    moveTo({630, 200});
    EXPECT_EQ(offset(), ScrollView::kMaxOvershoot);
    release();
    run(1.5F);
    EXPECT_EQ(offset(), 0);

    view_->setBounces(false);
    view_->setContentOffset(view_->getMinOffset());
    press({300, 200});
    moveTo({100, 200});
    EXPECT_EQ(offset(), -1600);
}

TEST_F(ScrollViewTest, ADragCancelsAChildsPressButAWobbleDoesNot) {
    writePicture("wide.png", 1000, 100);
    auto* button = create<Button>("wide.png");
    button->setPosition(500, 200);
    view_->getContainer()->addChild(button);
    std::vector<WidgetTouch> endings;
    button->setTouchCallback([&](Widget*, WidgetTouch phase) {
        if (phase == WidgetTouch::Ended || phase == WidgetTouch::Cancelled) {
            endings.push_back(phase);
        }
    });
    drag({200, 200}, {195, 200});
    drag({300, 200}, {200, 200});
    // The wobble's 5 units and the drag's 100 both count.
    EXPECT_LE(offset(), -105);
    // The button reaches past x = 450, but the view cuts it off at 400, so this tap adds no
    // ending.
    tap({450, 200});
    EXPECT_EQ(endings, (std::vector{WidgetTouch::Ended, WidgetTouch::Cancelled}));
    EXPECT_EQ(pixelAt({390, 200}), kWhite);
    EXPECT_EQ(pixelAt({410, 200}), kBlack);
}

TEST_F(ScrollViewTest, ATimedMoveOutlastsATapAndStopsWithTheViewsActions) {
    int tapsBeneath = 0;
    const Subscription beneath =
        input().addTouchListener(1, {.ended = [&](Touch&) { ++tapsBeneath; }});
    view_->scrollTo({50, -200}, 1);
    tap({200, 200});
    run(2);
    EXPECT_EQ(tapsBeneath, 1);
    // scrollTo is held neither to the range nor to the view's direction.
    EXPECT_EQ(view_->getContentOffset(), Vec2(50, -200));

    view_->scrollTo({-950, 0}, 1);
    run(0.5F);
    view_->stopAllActions();
    run(1);
    // Halfway from 50 to -950 is -450; the tolerance allows for whole frames.
    EXPECT_NEAR(offset(), -450, 35);
}

TEST_F(ScrollViewTest, AVerticalViewKeepsItsTopInViewWhenResized) {
    auto* list = add<ScrollView>(Size(100, 300));
    list->setInnerSize({100, 1000});
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -700));
    list->setContentSize({100, 500});
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -500));
    list->setContentSize({100, 1200});
    // The view is now taller than 1000, and the offset stops at 0 instead of 1200 - 1000 = 200.
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ParallaxLayersMoveAtTheirOwnSpeedUntilSwitchedOff) {
    auto* parallax = create<ParallaxNode>();
    view_->setContainer(parallax);
    auto* near = create<Node>();
    parallax->addLayer(near, 0, {1.5F, 1.5F}, {500, 40});
    view_->setContentOffset({-100, 0});
    // 500 - 1.5 * 100 = 350. Moving the view by 20 then adds 1.5 * 20, and once parallax is off
    // the layer follows one to one.
    EXPECT_EQ(near->toWorld({}), Vec2(350, 40));
    view_->setPositionX(20);
    step();
    EXPECT_EQ(near->toWorld({}), Vec2(380, 40));
    parallax->setParallaxEnabled(false);
    view_->setContentOffset({-200, 0});
    EXPECT_EQ(near->toWorld({}), Vec2(280, 40));
    near->removeFromParent();
    step();
    parallax->setParallaxEnabled(true);
}

}  // namespace
