/*
 * Sends touches, keys and events through the engine and checks who hears them and in what order.
 * Most listeners add letters to one shared string, which is then compared as a whole. The tests
 * cover the order of listeners, claiming and swallowing, merged moves, interrupted touches, and
 * listeners that change the scene while they are being called.
 */
#include "engine/input/Input.h"

#include "engine/input/Events.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public EngineFixture {
protected:
    // Cancelling a touch calls handlers that write to heard, so it must happen here, while that
    // string still exists.
    ~InputTest() override { input().cancelTouches(); }

    // Writes its letter when a touch begins, and claims it.
    TouchHandlers writing(char letter) {
        // A claim alone does not keep the touch from the listeners below; that also takes
        // setSwallows().
        return {.began = [this, letter](Touch&) {
            heard += letter;
            return true;
        }};
    }

    // Writes the first letter of each phase.
    TouchHandlers tracing() {
        TouchHandlers handlers = writing('b');
        handlers.moved = [this](Touch&) { heard += 'm'; };
        handlers.ended = [this](Touch&) { heard += 'e'; };
        handlers.cancelled = [this](Touch&) { heard += 'c'; };
        return handlers;
    }

    Node* listening(char letter, Node* parent, int z) {
        auto* node = create<Node>();
        parent->addChild(node, z);
        input().addTouchListener(node, writing(letter));
        return node;
    }

    std::string heardOfATap() {
        heard.clear();
        tap({5, 5});
        return heard;
    }

    std::string heard;
};

TEST_F(InputTest, ListenersAreAskedFromTheTopOfThePictureDown) {
    const Subscription late = input().addTouchListener(1, writing('z'));
    const Subscription early = input().addTouchListener(-1, writing('a'));
    Node* parent = listening('d', scene(), 0);
    Node* beneath = listening('e', parent, -1);
    listening('c', parent, 0)->setVisible(false);
    Node* sibling = listening('b', scene(), 0);
    // Negative numbers come before the nodes and positive ones after them. Among nodes the later
    // sibling is asked first and a child before its parent, unless its z is below 0. The hidden
    // node 'c' is asked as well.
    EXPECT_EQ(heardOfATap(), "abcdez");
    // Setting the same z again counts as a new arrival and lifts the parent above its sibling.
    parent->setLocalZOrder(0);
    EXPECT_EQ(heardOfATap(), "acdebz");
    beneath->setGlobalZOrder(1);
    EXPECT_EQ(heardOfATap(), "aecdbz");

    // Without this Ref nothing would own the parent while it is off the stage. Its listeners fall
    // silent there and return with it.
    const Ref<Node> kept = parent;
    parent->removeFromParent();
    EXPECT_EQ(heardOfATap(), "abz");
    EXPECT_EQ(input().getTouchableNodes(), std::vector{sibling});
    scene()->addChild(kept);
    EXPECT_EQ(heardOfATap(), "aecdbz");
}

TEST_F(InputTest, OnlyAClaimSwallowsAndTheFlagIsReadAfterBegan) {
    listening('a', scene(), 0);
    bool claims = false;
    // Declared ahead of the listener because the handler needs it, and filled in once the listener
    // has been added.
    TouchListener* top = nullptr;
    top = input().addTouchListener(add<Node>(), {.began = [&](Touch&) {
                                       top->setSwallows(true);
                                       return claims;
                                   }});
    EXPECT_EQ(heardOfATap(), "a");
    claims = true;
    top->setSwallows(false);
    EXPECT_EQ(heardOfATap(), "");
}

TEST_F(InputTest, EachFingerMovesOnceAFrameWithOneTouchObject) {
    std::vector<Touch*> touches;
    std::vector<Vec2> steps;
    input().addTouchListener(scene(), {.moved = [&](Touch& touch) {
                                 touches.push_back(&touch);
                                 steps.push_back(touch.getDelta());
                             }});
    press({0, 0}, 0);
    press({100, 0}, 1);
    for (int x = 1; x <= 30; ++x) {
        input().touchMove(0, {x, 0});
        input().touchMove(1, {100, x});
    }
    // Thirty moves of each finger lie within one frame and are merged into one step each, (30, 0)
    // and (0, 30).
    step();
    // The finger is already there, so no move is reported; the next one adds (5, 0).
    moveTo({30, 0}, 0);
    moveTo({35, 0}, 0);
    ASSERT_EQ(steps, (std::vector<Vec2>{{30, 0}, {0, 30}, {5, 0}}));
    EXPECT_EQ(touches[0], touches[2]);
    EXPECT_NE(touches[0], touches[1]);
}

TEST_F(InputTest, HandlersMayRemoveAndAddListenersAndNodes) {
    Node* victim = listening('v', scene(), 0);
    auto* remover = add<Node>();
    // The handler takes its own node away and then still uses what it captured, so it must be kept
    // until it returns. The victim lies below and must no longer be asked, and the new listener
    // waits for the next touch.
    input().addTouchListener(remover, {.began = [this, victim, remover](Touch&) {
                                 victim->removeFromParent();
                                 remover->removeFromParent();
                                 listening('n', scene(), -1);
                                 return true;
                             }});
    EXPECT_EQ(heardOfATap(), "");
    EXPECT_EQ(heardOfATap(), "n");
}

TEST_F(InputTest, EveryClaimEndsOnceHoweverItIsInterrupted) {
    input().addTouchListener(scene(), tracing());
    // Each case interrupts a touch that is down, and the move and release that follow must be
    // heard only if a touch is still claimed. A second press of the same finger cancels the first
    // and begins anew. The background case stands last because nothing in the loop brings the
    // engine back.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "bme"},
        {[this] {
             press({2, 2});
         },
         "bcbme"},
        {[] { input().setBlocked(true); }, "bc"},
        {[this] { running().enterBackground(); }, "bc"}};
    for (const auto& [interrupt, expected] : cases) {
        heard.clear();
        press({1, 1});
        interrupt();
        moveTo({9, 9});
        release();
        EXPECT_EQ(heard, expected);
        input().setBlocked(false);
    }
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsDropped) {
    input().addTouchListener(scene(), tracing());
    input().setMultiTouch(false);
    press({1, 1}, 0);
    press({2, 2}, 1);
    release(0);
    // The second finger stays unheard even after the first has been lifted, as its press was
    // dropped.
    moveTo({3, 3}, 1);
    release(1);
    EXPECT_EQ(heard, "be");
}

TEST_F(InputTest, EventsNestAndCarryOnlyTheirOwnType) {
    Subscription once;
    once = events().listen<int>("count", [&](int number) {
        once.reset();
        events().send("count", number + 1);
    });
    events().listen<int>(scene(), "count", [&](int number) { heard += std::to_string(number); });
    const Ref<Node> offStage = create<Node>();
    events().listen(offStage, "count", [&] { heard += 'x'; });
    events().send("count", 1);
    // The 1 is heard before the 2 sent in answer to it. The answering listener has already let go
    // of itself; otherwise it would go on to send a 3.
    EXPECT_EQ(heard, "12");

    offStage->onEnter();
    // A double does not fit the listener for int, which is passed over with one line in the log.
    // The listener that takes no value hears it all the same.
    events().send("count", 1.5);
    EXPECT_EQ(heard, "12x");
    EXPECT_EQ(countLogged("\"count\" does not carry"), 1);
}

}  // namespace
