/*
 * Checks when the tool manager starts, carries, ends and refuses the use of a tool. Spy effects
 * and a spy logic write a word into a shared journal whenever the manager calls them, and the
 * callbacks that the fixture binds add the screen's own words. A test makes touches, lets time run
 * and compares the words in order, so it proves both what happened and in which sequence. The
 * later tests use real effects and logic to look at active tools, cut-off uses and coverage.
 */
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "tests/game/tools/ToolFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// This is global because the spies are created by name and have no way to reach the fixture. The
// fixture's constructor empties it for each test.
std::vector<std::string> journal;

// What has happened since the last call.
std::vector<std::string> news() {
    return std::exchange(journal, {});
}

constexpr const char* kStates[] = {"before", "using", "after", "hop"};

// The parameter picks the word, so SpyEffect<1> writes "using".
template <int State>
struct SpyEffect : Effect {
    void execute(Tool*, bool) override { journal.emplace_back(kStates[State]); }
};

struct SpyLogic : OperateLogic {
    void touchDown(Vec2) override { journal.emplace_back("down"); }
    // The word differs from the screen's "move", so a journal shows which of the two was told
    // first.
    void touchMove(Vec2, Vec2) override { journal.emplace_back("stroke"); }
    void touchEnd(Vec2) override { journal.emplace_back("up"); }
    void touchClick(Vec2) override { journal.emplace_back("tap"); }
};

const CreateDynamic kSpies[] = {
    {"SpyBefore", createRuntime<SpyEffect<0>>}, {"SpyUsing", createRuntime<SpyEffect<1>>},
    {"SpyAfter", createRuntime<SpyEffect<2>>},  {"SpyClick", createRuntime<SpyEffect<3>>},
    {"SpyLogic", createRuntime<SpyLogic>},
};
const ToolBehaviour kSpied{"none", "SpyBefore", "SpyUsing", "SpyAfter", "SpyClick", "SpyLogic"};

constexpr Vec2 kNowhere{400, 800};

// A tenth of a second of 8-bit silence.
std::string silentWave() {
    const char header[] =
        "RIFF\x44\x03\0\0WAVEfmt "
        "\x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x20\x03\0\0";
    // The header contains zero bytes, so its length has to be given; the 1 taken off is the
    // literal's own terminator. In unsigned 8-bit sound the middle value, 0x80, is silence.
    return std::string(header, sizeof header - 1) + std::string(800, '\x80');
}

class ToolManagerTest : public ToolFixture {
protected:
    ToolManagerTest() {
        journal.clear();
        const auto note = [](const char* what) {
            // Only the pointer is kept, which is enough because the words passed in are literals.
            return [what](Tool*) { journal.emplace_back(what); };
        };
        manager().setToolBeginCallback(note("begin"));
        manager().setToolMoveCallback(note("move"));
        manager().setToolEndCallback(note("end"));
        manager().setToolClickCallback(note("click"));
        manager().setToolNotUseCallback(note("refused"));
        events().listen(scene(), kCancelCurrentToolEvent, [] { journal.emplace_back("cancel"); });
    }
};

TEST_F(ToolManagerTest, HoldingStartsUseWithTheEffectBeforeTheScreen) {
    addTool(kSpied);
    press(kShelf);
    // A quarter of a second is still too short for a hold; the tenth that follows completes it
    // without any movement.
    run(0.25F);
    EXPECT_THAT(news(), ElementsAre("before"));
    run(0.1F);
    EXPECT_THAT(news(), ElementsAre("down", "using", "begin"));
    release();
    EXPECT_THAT(news(), ElementsAre("up", "after", "end"));
}

TEST_F(ToolManagerTest, MovingMoreThanTenPointsStartsUseAndTheNextMoveCarriesTheTool) {
    const Tool* tool = addTool(kSpied);
    press(kShelf);
    moveTo(kShelf + Vec2(0, 10));
    EXPECT_THAT(news(), ElementsAre("before"));
    // What counts is the way travelled: 10 is not yet more than ten, but one point back makes 11,
    // though the finger is then only 9 from its start.
    moveTo(kShelf + Vec2(0, 9));
    EXPECT_THAT(news(), ElementsAre("down", "begin", "using"));
    // The move that starts the use raises the tool but leaves it on the shelf; only the next one
    // carries it.
    EXPECT_TRUE(isNear(tool->getReponsePos(), kShelf));
    EXPECT_EQ(tool->getLocalZOrder(), 1);

    moveTo(kNowhere);
    // If the hold timer were still running, it would start a second use here and add words to the
    // journal.
    run(0.5F);
    EXPECT_THAT(news(), ElementsAre("stroke", "move"));
    EXPECT_TRUE(isNear(tool->getReponsePos(), kNowhere));
    release();
    EXPECT_EQ(tool->getLocalZOrder(), 0);
}

TEST_F(ToolManagerTest, AQuickTouchIsATapUnlessItIsCancelled) {
    addTool(kSpied);
    tap(kShelf);
    run(0.5F);
    EXPECT_THAT(news(), ElementsAre("before", "tap", "click", "hop"));

    press(kShelf);
    // A cancelled touch ends with "up", "after" and "end" even though the use had not begun, and
    // never counts as a tap.
    input().touchCancel(0);
    run(0.5F);
    EXPECT_THAT(news(), ElementsAre("before", "up", "after", "end"));
}

TEST_F(ToolManagerTest, AHiddenOrActionLockedToolIsNotHit) {
    Tool* tool = addTool(kSpied);
    tool->setActionLock(true);
    tap(kShelf);
    tool->setActionLock(false);
    // The scene is hidden, not the tool, so the hit test has to look at the tool's parents too.
    scene()->setVisible(false);
    tap(kShelf);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(ToolManagerTest, ATouchOnNothingTakesTheLastToolAgainButNeverALockedOne) {
    addTool(kSpied);
    manager().setShouldSavedTool(true);
    tap(kShelf);
    news();
    tap(kNowhere);
    EXPECT_THAT(news(), ElementsAre("before", "tap", "click", "hop"));

    // A refused tool gets its after effect without the before effect. When a touch on nothing
    // reaches for that tool again, the screen hears the cancel event instead of a refusal.
    manager().setTouchToolCallback([](Tool*) { return false; });
    tap(kShelf);
    EXPECT_THAT(news(), ElementsAre("refused", "after"));
    tap(kNowhere);
    EXPECT_THAT(news(), ElementsAre("cancel", "after"));
}

TEST_F(ToolManagerTest, TheNextScreenStartsWithoutTheLastScreensTool) {
    const Ref<Tool> old = addTool(kSpied);
    manager().setShouldSavedTool(true);
    tap(kShelf);
    // The same scene is taken over, so the old tool still lies on the shelf but is no longer
    // registered. Neither a touch on nothing nor one on the old tool may wake it.
    manager().takeOver(scene());
    addTool(kSpied, {}, {300, 100});
    news();
    tap(kNowhere);
    tap(kShelf);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(ToolManagerTest, ACallbackDoesNotReachAScreenThatHasGone) {
    struct Screen : Node {
        void toolClick(Tool*) { journal.emplace_back("screen"); }
    };
    addTool({.logic = "OperateLogic"});
    Ref<Screen> screen = makeRef<Screen>();
    manager().setToolClickCallback(whileAlive(screen.get(), &Screen::toolClick));
    tap(kShelf);
    // The callback outlives the screen it was bound to, and the second tap must pass it by without
    // a call.
    screen.reset();
    tap(kShelf);
    EXPECT_THAT(news(), ElementsAre("screen"));
}

TEST_F(ToolManagerTest, ABeginHandlerMayGiveTheToolBack) {
    addTool(kSpied);
    // The tool is given back from inside the start of its use, so "using" and "end" must not
    // follow, even though the finger goes on to kNowhere.
    manager().setToolBeginCallback([](Tool*) { manager().toolExitUse(); });
    drag(kShelf, kNowhere);
    EXPECT_THAT(news(), ElementsAre("before", "down", "after"));
}

TEST_F(ToolManagerTest, GivingAToolBackStopsItsHoldTimer) {
    addTool(kSpied);
    press(kShelf);
    manager().toolExitUse();
    // Touches are let in again, so a timer that had survived the exit would show up as "down"
    // during the half second.
    manager().toolEnterUse();
    run(0.5F);
    EXPECT_THAT(news(), ElementsAre("before", "after"));
}

TEST_F(ToolManagerTest, AnActiveToolTakesEveryTouchUntilItOrAnotherToolIsTouched) {
    Tool* steamer = addTool({.defaultEffect = "DefaultShadow_1",
                             .beforeEffect = "Before_4",
                             .usingEffect = "UsingShadow_13",
                             .afterEffect = "AfterShadow_2",
                             .logic = "OperateLogic"});
    addTool(kSpied, {}, {300, 100});
    events().listen(scene(), kActiveToolTouchEvent, [] { journal.emplace_back("away"); });
    stroke(steamer, {300, 700}, kNowhere);
    ASSERT_TRUE(manager().isActive(steamer));
    news();

    // Another finger, far from the steamer, now drives it. The spied tool stays silent, and the
    // release leaves the steamer active.
    drag(kNowhere, {500, 800}, 2);
    EXPECT_THAT(news(), ElementsAre("away", "begin", "move", "end"));
    EXPECT_TRUE(manager().isActive(steamer));

    // Its using effect now ends it, in the middle of the step that starts its use.
    press(kShelf);
    run(0.5F);
    moveTo(kNowhere);
    release();
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_FALSE(manager().isActive(steamer));
    EXPECT_EQ(steamer->getLocalZOrder(), 0);

    run(1);
    stroke(steamer, {300, 700}, kNowhere);
    tap({300, 100});
    EXPECT_FALSE(manager().isActive(steamer));
}

TEST_F(ToolManagerTest, AUseThatIsCutShortFallsSilentAndReportsNothing) {
    const std::function<void()> cuts[] = {
        [this] { press(kNowhere, 1); },
        [] { manager().toolExitUse(); },
        [] { manager().removeFromParent(); },
        [] { manager().clear(true); },
    };
    writeFile("hum.wav", silentWave());
    // Ids go on from one run of the engine to the next, so the tool's hums follow this one.
    SoundId sound = audio().playEffect("hum.wav");
    // The sound is played only to learn the latest id. Each round then raises it by one to name
    // the hum its tool has started.
    audio().stopEffect(sound);
    for (const auto& cut : cuts) {
        scene()->removeAllChildren();
        manager().takeOver(scene());
        const Tool* tool = addTool({.logic = "Logic_2"}, {addModel(), "face", "brush.png",
                                                          "look.png", "trail.plist", "hum.wav"});
        // The particle joins the scene after its tool, so it is the last child.
        const auto* particle = dynamic_cast<ParticleSystem*>(scene()->getChildren().back().get());
        ASSERT_NE(particle, nullptr);
        takeTo(tool, kFace + Vec2(0, 30));
        moveTo(kFace + Vec2(4, 30));
        ASSERT_TRUE(audio().isEffectPlaying(++sound));
        ASSERT_TRUE(particle->isVisible());

        cut();
        // The colour is read straight after the cut. A sponge that went on stamping would lower it
        // to nine tenths again and again during the next second.
        const Color left = pixelAt(kFace + Vec2(0, 30));
        run(1);
        release(0);
        release(1);
        EXPECT_FALSE(audio().isEffectPlaying(sound));
        EXPECT_FALSE(particle->isVisible());
        EXPECT_EQ(pixelAt(kFace + Vec2(0, 30)), left);
    }
    EXPECT_THAT(done_, IsEmpty());
}

TEST_F(ToolManagerTest, CoverageCountsEachCellOnceInAStroke) {
    Tool* tool = addTool({.logic = "OperateLogic"});
    std::vector<float> reports;
    tool->setPrecentEnable(true);
    tool->setPrecentDelegate([&reports](Tool*, float share) { reports.push_back(share); });
    stroke(tool, {305, 505}, {0, 0});
    EXPECT_THAT(reports, IsEmpty()) << "there is no rectangle yet";

    tool->setPrecentRect({300, 500, 100, 100});
    // The use starts at x 290, outside the rectangle, so the first counted cell is the one at
    // (305, 505).
    takeTo(tool, {290, 505});
    // The right edge counts as the first cell of the row above, and the top edge as nothing.
    for (const Vec2 point : {Vec2(305, 505), Vec2(315, 505), Vec2(306, 505), Vec2(400, 505),
                             Vec2(305, 515), Vec2(350, 600)}) {
        moveTo(point);
    }
    release();
    stroke(tool, {290, 505}, {305, 505});
    // The rectangle has 100 cells of 10 by 10, each worth 0.01. Points 305 and 315 fill cells 0
    // and 1, and 306 is cell 0 again. The edge at 400 gives column 10 of row 0, which is cell 10,
    // so (305, 515) adds nothing. A new stroke counts from zero.
    EXPECT_THAT(reports, ElementsAre(0.01F, 0.02F, 0.03F, 0.01F));
}

}  // namespace
