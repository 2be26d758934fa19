/*
 * Checks actions by running them on nodes for set times and comparing positions, looks and
 * callback counts. The fixture supplies a sprite and a counter; tests build actions, let time pass
 * with run or step, then read the node. Exact comparisons are kept for end values, and tolerances
 * for values on the way.
 */
#include "engine/action/Actions.h"

#include "engine/action/FrameAnimation.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ActionsTest : public EngineFixture {
protected:
    // Every use makes a new action, so one test can place several counters that all add to the
    // same total.
    Action* count() {
        return act::call([this] { ++calls; });
    }

    // Frames 1, 2 and 3 pixels wide, a tenth of a second each.
    static FrameAnimation* flipBook(int loops, bool restores = false) {
        std::vector<Ref<SpriteFrame>> frames;
        for (int width = 1; width <= 3; ++width) {
            frames.emplace_back(create<SpriteFrame>(create<Texture>(Image(width, 1))));
        }
        return create<FrameAnimation>(frames, 0.1F, loops, restores);
    }

    // The frames differ in width, so the sprite's width tells which one is shown.
    float shownFrame() const { return node->getContentSize().width; }

    // Held weakly, so a test can see whether the node has been destroyed.
    Weak<Sprite> node = add<Sprite>();
    int calls = 0;
};

TEST_F(ActionsTest, EveryEasingEndsExactlyOnTarget) {
    for (const Easing& easing : std::vector<Easing>{{},
                                                    ease::in(2),
                                                    ease::out(0.6F),
                                                    ease::sineInOut,
                                                    ease::backIn,
                                                    ease::backOut,
                                                    ease::bounceOut,
                                                    ease::elasticOut,
                                                    ease::exponentialOut}) {
        // Awkward starting values would reveal rounding left over at the end, as the checks below
        // allow no tolerance.
        node->setPosition(0.7F, -1234.5F);
        node->setScale(3.3F);
        // The easing is applied both to the move and to the group around it, so nesting must also
        // land on target.
        node->runAction(act::eased(
            act::together(act::moveTo(0.37F, {0.1, 0.3}, easing), act::scaleTo(0.2F, 0.7F)),
            easing));
        run(0.4F);
        EXPECT_EQ(node->getPosition(), Vec2(0.1, 0.3));
        EXPECT_EQ(node->getScale(), 0.7F);
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

// Each case runs half of a one-second action. A quadratic ease-in gives 100 * 0.5 * 0.5 = 25, and
// backIn first pulls back below zero. One jump is at its peak, 10 + 30 = 40, while two jumps are
// back on the ground between hops, at 10. Turning to 350 goes the short way, through -5.
TEST_F(ActionsTest, HalfwayValues) {
    const struct {
        std::function<Action*()> make;
        std::function<float(Node&)> read;
        float halfway;
    } cases[] = {{[] {
                      return act::moveBy(1, {100, 0}, ease::in(2));
                  },
                  &Node::getPositionX, 25},
                 {[] {
                      return act::moveTo(1, {100, 0}, ease::backIn);
                  },
                  &Node::getPositionX, -8.77F},
                 {[] {
                      return act::jumpBy(1, {0, 20}, 30, 1);
                  },
                  &Node::getPositionY, 40},
                 {[] {
                      return act::jumpTo(1, {0, 20}, 30, 2);
                  },
                  &Node::getPositionY, 10},
                 {[] { return act::rotateTo(1, 350); },
                  [](Node& n) { return std::remainder(n.getRotation(), 360.0F); }, -5},
                 {[] { return act::rotateBy(1, 720); }, &Node::getRotation, 360},
                 {[] { return act::scaleBy(1, 3); }, &Node::getScale, 2},
                 {[] { return act::fadeTo(1, 55); }, &Node::getOpacity, 155},
                 {[] {
                      return act::tintTo(1, {255, 55, 255});
                  },
                  [](Node& n) { return n.getColor().g; }, 155}};
    for (const auto& [make, read, halfway] : cases) {
        auto* subject = add<Node>();
        subject->runAction(make());
        run(0.5F);
        EXPECT_NEAR(read(*subject), halfway, 0.02);
    }
}

TEST_F(ActionsTest, AnActionFirstAdvancesOnTheTickAfterItStarts) {
    // The first step runs the outer call, which adds the counter; the counter itself has to wait
    // for the second step.
    node->runAction(act::call([this] { node->runAction(count()); }));
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, ALongFrameSkipsNoStep) {
    node->runAction(act::repeat(act::sequence(act::moveBy(0.1F, {10, 0}), count(), nullptr), 5));
    // One step of 0.35 seconds covers three full rounds of 0.1 and half of the fourth: three calls
    // and 30 + 5 = 35 pixels.
    running().step(0.35F, Engine::Drawing::Skip);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(node->getPositionX(), 35, 0.01);
    running().step(10, Engine::Drawing::Skip);
    EXPECT_EQ(calls, 5);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);
}

TEST_F(ActionsTest, EndlessActionsKeepTimeAndNeverHang) {
    node->runAction(act::forever(act::sequence(act::delay(0.25F), count())), 7);
    run(10.1F);
    // 10.1 seconds hold 40 whole delays of 0.25, with no drift from carrying the remainder over.
    EXPECT_EQ(calls, 40);
    node->stopActionsByTag(7);
    // A body that takes no time could loop forever within one tick. It runs once per tick instead,
    // so three steps bring 40 to 43, and an empty body adds nothing.
    node->runAction(act::forever(count()));
    node->runAction(act::forever(nullptr));
    step(3);
    EXPECT_EQ(calls, 43);
}

TEST_F(ActionsTest, MovesByAnOffsetAddUp) {
    node->runAction(act::moveBy(1, {60, 0}));
    node->runAction(act::jumpBy(0.5F, {0, 10}, 30, 2));
    run(1);
    // The two offsets overlap in time and are summed; the jump's height is back to zero when it
    // ends.
    EXPECT_TRUE(isNear(node->getPosition(), {60, 10}));
}

TEST_F(ActionsTest, StoppingDropsCallbacksAndEndsABlink) {
    node->runAction(act::sequence(act::blink(1, 2), count()));
    run(0.1F);
    EXPECT_FALSE(node->isVisible());
    // The stop comes from inside a running sequence, whose own counter must then not run either.
    // The blink was in its hidden half, so stopping has to show the node again.
    node->runAction(act::sequence(act::call([this] { node->stopAllActions(); }), count()));
    run(2);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionsTest, AnActionMayRestartItselfFromItsOwnCallback) {
    Weak<Action> again;
    // The callback captures the variable by reference, since the action it restarts is assigned
    // only after the sequence is built.
    again = node->runAction(
        act::sequence(act::delay(0.1F), count(), act::call([&] { node->runAction(again); })));
    run(0.5F);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->getRunningActionCount(), 1);
}

TEST_F(ActionsTest, ANodeSurvivesRemovingItselfUntilItsCallbacksAreDone) {
    // The call after the removal still finds the node, giving one; the counter behind the delay
    // never runs, because the node is gone by then.
    node->runAction(act::sequence(act::removeSelf(), act::call([this] { calls += node ? 1 : 0; }),
                                  act::delay(0.1F), count()));
    run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node, nullptr);
}

TEST_F(ActionsTest, AnActionOnAnotherNodeOutlastsThatNode) {
    auto* other = add<Node>();
    node->runAction(act::sequence(act::on(other, act::moveBy(1, {60, 0})), count()));
    run(0.5F);
    EXPECT_NEAR(other->getPositionX(), 30, 0.01);
    // The target leaves halfway, yet the sequence belongs to the first node and keeps its timing,
    // so the counter fires after the full second.
    other->removeFromParent();
    run(0.5F);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, FrameAnimationsLoopAsTold) {
    // With zero loops the animation goes straight to its last frame, which for the reversed one is
    // frame 1.
    node->runAction(act::animate(flipBook(0)));
    step();
    EXPECT_EQ(shownFrame(), 3);
    node->runAction(act::animate(flipBook(0)->reversed()));
    step();
    EXPECT_EQ(shownFrame(), 1);
    node->runAction(act::animate(flipBook(2, true)));
    // A pass takes 0.3 seconds, so 0.45 is 0.15 into the second pass, on frame 2. At 0.6 the
    // animation ends and restores the frame shown before it, frame 1.
    run(0.45F);
    EXPECT_EQ(shownFrame(), 2);
    run(0.15F);
    EXPECT_EQ(shownFrame(), 1);
    node->runAction(act::animate(flipBook(FrameAnimation::kEndless)));
    // A hundred passes take 30 seconds, and the remaining 0.25 falls in the third frame.
    run(30.25F);
    EXPECT_EQ(shownFrame(), 3);
    EXPECT_EQ(node->getRunningActionCount(), 1);
}

}  // namespace
