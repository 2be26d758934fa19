/*
 * Checks when the director changes scenes and in what order the outgoing and incoming ones hear of
 * it. Recording scenes write their stage events into one diary, which the tests compare after
 * running frames. A replacement takes effect at a frame, not at the call, and a fade is itself a
 * scene that stands between the two.
 */
#include "engine/scene/Director.h"

#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Fade.h"
#include "tests/engine/scene/StageRecorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DirectorTest : public DiaryKeeper, public EngineFixture {
protected:
    DirectorTest() {
        director().replaceScene(recorder("old", {200, 0, 0}));
        step();
        diary.clear();
    }

    // The layer fills the scene with one colour, so a pixel tells which scene is drawn and how far
    // a fade has dimmed it.
    Scene* recorder(const std::string& name, Color color = {0, 200, 0}) {
        Scene* made = create<StageRecorder<Scene>>(name, diary);
        made->addChild(create<ColorLayer>(color));
        return made;
    }
};

TEST_F(DirectorTest, ReplacesTheSceneAtTheNextFrameWithTheLastOneAskedFor) {
    const Weak<Scene> old = scene();
    // Superseded before a frame came, this scene must never enter, so the diary has no line from
    // it.
    director().replaceScene(recorder("skipped"));
    director().replaceScene(recorder("new"));
    EXPECT_EQ(scene(), old);
    step();
    EXPECT_EQ(diary, (Diary{"old departs", "old left", "new enters", "new arrived"}));
    EXPECT_EQ(old, nullptr);
}

TEST_F(DirectorTest, AFadeRunsBothScenesAndPassesThroughItsColour) {
    const Weak<Scene> old = scene();
    Scene* next = recorder("new");
    old->runAction(act::rotateBy(1, 0));
    next->runAction(act::rotateBy(1, 0));
    director().replaceScene(create<Fade>(1.0F, next));
    run(0.25F);
    EXPECT_TRUE(scene()->isTransition());
    EXPECT_EQ(takeDiary(), (Diary{"old departs", "new enters"}));
    EXPECT_NEAR(old->getActionByTag(-1)->getElapsed(), 0.25, 1e-3);
    EXPECT_NEAR(next->getActionByTag(-1)->getElapsed(), 0.25, 1e-3);
    // The first half of the fade darkens the old scene: 0.25 of 0.5 seconds leaves half of its
    // red, 200 / 2 = 100. At 0.5 the screen is black, and at 0.75 the new green is half way up.
    EXPECT_TRUE(isNear(pixelAt({5, 5}), {100, 0, 0}));
    run(0.25F);
    EXPECT_TRUE(isNear(pixelAt({5, 5}), kBlack));
    run(0.25F);
    EXPECT_TRUE(isNear(pixelAt({5, 5}), {0, 100, 0}));
    run(0.25F);
    EXPECT_EQ(takeDiary(), (Diary{"old left", "new arrived"}));
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(old, nullptr);
}

TEST_F(DirectorTest, ASceneIsTheRunningOneWhenItArrivesAndMayLeaveAtOnce) {
    class Passer : public Scene {
    public:
        Ref<Scene> onward;

        void onEnterTransitionFinished() override {
            EXPECT_EQ(director().getRunningScene(), this);
            director().replaceScene(onward);
        }
    };
    auto* passer = create<Passer>();
    passer->onward = recorder("last");
    director().replaceScene(create<Fade>(0.1F, passer));
    run(0.2F);
    EXPECT_EQ(scene()->getName(), "last");
}

TEST_F(DirectorTest, AFadeCancelsTouchesAndTakesNoInput) {
    const Subscription touches = input().addTouchListener(
        1, {.ended = [&](Touch&) { diary.emplace_back("ended"); },
            .cancelled = [&](Touch&) { diary.emplace_back("cancelled"); }});
    const Subscription keys =
        input().addKeyListener(1, {.released = [&](Key) { diary.emplace_back("key"); }});
    // This touch begins before the fade, which cancels it, so its release adds no line. The next
    // tap and the back key fall within the fade; only the tap after it is heard.
    press({5, 5});
    director().replaceScene(create<Fade>(0.5F, create<Scene>()));
    release();
    tap({5, 5});
    pressBack();
    run(0.5F);
    tap({5, 5});
    EXPECT_EQ(diary, (Diary{"cancelled", "old departs", "old left", "ended"}));
}

TEST_F(DirectorTest, AFadeMayBeReplacedAndLeavesNobodyOnStage) {
    director().replaceScene(create<Fade>(1.0F, recorder("first")));
    run(0.3F);
    director().replaceScene(create<Fade>(1.0F, recorder("second")));
    run(0.3F);
    director().replaceScene(recorder("third"));
    run(2);
    // A scene cut off in mid-fade still hears both departs and left, though it never arrived. The
    // old scene leaves when the second fade takes over, because that one runs from first to
    // second.
    EXPECT_EQ(diary, (Diary{"old departs", "first enters", "old left", "first departs",
                            "second enters", "first left", "second departs", "second left",
                            "third enters", "third arrived"}));
}

TEST_F(DirectorTest, APushedOverSceneWaitsWithItsActions) {
    Scene* old = scene();
    old->runAction(act::moveBy(1, {60, 0}));
    director().pushScene(create<Fade>(0.5F, recorder("top")));
    run(2);
    // The action goes on through the 0.5 second fade and covers half of the 60, then waits while
    // the scene is covered. After the pop it does the other 30.
    EXPECT_NEAR(old->getPositionX(), 30, 0.01);
    director().popScene();
    run(1);
    EXPECT_EQ(scene(), old);
    EXPECT_EQ(old->getPositionX(), 60);
    EXPECT_FALSE(isQuitRequested());
    director().popScene();
    EXPECT_TRUE(isQuitRequested());
}

}  // namespace
