/*
 * Exercises the tools with which the player works on a model: the factory that makes their parts
 * by name, the effects that move and show them, and the logics that act on the bones beneath. A
 * tool is built from a set of names and a bean that says which node, bones and pictures it works
 * with. The tests then press, rub and release it as a finger would. Broad tests run all registered
 * names through the same motions, and narrower ones check foam, hits and eye masks by count and
 * opacity.
 */
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_2_ext.h"
#include "engine/render/Image.h"
#include "tests/game/tools/ToolFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The game's own classes of one kind, without the tests' spies.
template <class Kind>
std::vector<std::string> registered() {
    const RuntimeFactory* factory = RuntimeFactory::getInstance();
    std::vector<std::string> names = factory->getNames();
    // A name does not tell the kind, so an object is made for each and the cast decides. Names
    // that fail the cast are dropped.
    std::erase_if(names, [factory](const std::string& name) {
        return name.starts_with("Spy") || !dynamic_cast<Kind*>(factory->getRuntimeByName(name));
    });
    return names;
}

class LogicTest : public ToolFixture {
protected:
    // Small moves on the spot.
    void rub(Vec2 point, int moves) {
        // Alternates between two points to the right and the point itself, so that each step is a
        // real move while the finger stays on the same bone.
        for (int move = 0; move < moves; ++move) {
            moveTo(point + Vec2(move % 2 == 0 ? 2 : 0, 0));
        }
    }
    void rubWith(const Tool* tool, Vec2 point, int moves) {
        takeTo(tool, point);
        rub(point, moves);
        release();
    }
    // The last name is the logic and the five before it are effects. Both eyes are listed in
    // braces, so one tool serves the two.
    Tool* addMasks(BoneModel* model, Vec2 at = kShelf) {
        return addTool({"DefaultEyeMask_1", "none", "UsingEyeMask_1", "AfterEyeMask_1", "none",
                        "LogicEyeMask_1"},
                       {model, "{spot_1,spot_2}"}, at);
    }
    static Node* display(const BoneModel* model, const char* bone) {
        return model->getBone(bone)->getDisplay();
    }
};

TEST(RuntimeFactoryTest, ANameGivesANewObjectOfTheFirstClassRegisteredUnderIt) {
    RuntimeFactory* factory = RuntimeFactory::getInstance();
    // Held by a reference, so that its address cannot be reused and make the second object look
    // like the first.
    const Ref<Object> first = factory->getRuntimeByName("Logic_7");
    ASSERT_NE(dynamic_cast<OperateLogic*>(first.get()), nullptr);
    EXPECT_NE(factory->getRuntimeByName("Logic_7"), first);

    // The name is already taken, so this registration must change nothing.
    factory->registRuntime("Logic_7", createRuntime<Effect>);
    EXPECT_NE(dynamic_cast<OperateLogic*>(factory->getRuntimeByName("Logic_7")), nullptr);
    // Names match exactly: a small letter or a trailing space is enough to make one unknown, and
    // an unknown name gives null.
    for (const char* unknown : {"none", "", "logic_7", "Logic_7 "}) {
        EXPECT_EQ(factory->getRuntimeByName(unknown), nullptr) << '"' << unknown << '"';
    }
}

TEST_F(LogicTest, EveryEffectRunsInEveryStateAndLeavesTheToolUnlocked) {
    const std::vector<std::string> effects = registered<Effect>();
    // The exact number guards the list, so that an effect that falls out of the factory does not
    // go untested. Adding an effect means raising it.
    EXPECT_THAT(effects, SizeIs(70));
    for (const std::string& name : effects) {
        SCOPED_TRACE(name);
        manager().takeOver(scene());
        // The same effect stands in all five states, also those it was not written for.
        Tool* tool = addTool({name, name, name, name, name, "OperateLogic"});
        // A tool without pictures or data, on which the effect must run without finding what it
        // expects.
        Tool* bare = Tool::create("missing.png", "", "");
        scene()->addChild(bare);
        ToolManager::executeEffect(bare, 0, {name}, true);
        // No moves make a plain tap. The two drags that follow show that neither the tap nor the
        // first drag left the tool stuck.
        for (const int moves : {0, 3, 3}) {
            run(1);
            press(kShelf);
            rub(kFace, moves);
            release();
        }
        run(1);
        // An effect that kept its lock would leave the tool deaf to the next touch.
        EXPECT_FALSE(tool->isActionLock() || bare->isActionLock());
        tool->removeFromParent();
    }
}

TEST_F(LogicTest, EverySetOfEffectsTakesTheToolToTheFingerAndBackToItsRest) {
    const ToolBehaviour sets[] = {
        {"DefaultShadow_2", "none", "UsingShadow_3", "AfterShadow_4", "ClickShadow_2"},
        {"DefaultShadow_3", "none", "UsingShadow_6_Ext", "AfterShadow_4_Ext", "ClickShadow_2"},
        {"DefaultLipGross", "none", "UsingLipGross", "AfterShadow_4", "Click_Painting"},
        {"Default_3", "Before_3", "Using_4", "After_5", "Click_1"},
        {"Default_1", "Before_1", "Using_1", "After_1", "Click_2"},
        {"DefaultShadow_4", "none", "UsingShadow_9", "AfterShadow_1", "ClickShadow_1"},
        {"Default_Shower", "none", "UsingShadow_4", "After_Shower", "Click_Shower"},
    };
    // Sums up each child's visibility, opacity and three edges as text. Edges are rounded to whole
    // points, so tiny leftovers of a movement do not count as a difference.
    const auto looksOf = [](const Tool* tool) {
        std::string looks;
        for (const Node* sprite : tool->getChildren()) {
            const Rect box = sprite->getBoundingBox();
            looks += fmt::format("{} {} {} {} {}; ", sprite->isVisible(), sprite->getOpacity(),
                                 std::lround(box.minX()), std::lround(box.minY()),
                                 std::lround(box.maxX()));
        }
        return looks;
    };
    for (const ToolBehaviour& set : sets) {
        SCOPED_TRACE(set.usingEffect);
        manager().takeOver(scene());
        const Tool* tool = addTool(set);
        // Taken before the first touch, as the state to which the release has to return.
        const std::string atRest = looksOf(tool);
        takeTo(tool, kLeftSpot);
        moveTo(kFace);
        run(1);
        EXPECT_TRUE(tool->getUseSprite()->isVisible());
        // The point that acts on the model must be under the finger, wherever the sprite itself is
        // drawn.
        EXPECT_TRUE(isNear(tool->getReponsePos(), kFace));
        release();
        run(1);
        EXPECT_EQ(looksOf(tool), atRest);
    }
}

TEST_F(LogicTest, EveryLogicSurvivesGoodDataBadDataAndTheLossOfItsModel) {
    writeLook("makeup/look.png/1.png");
    writeLook("cake/look.png/1.png");
    const std::vector<std::string> logics = registered<OperateLogic>();
    // With six beans each, the 32 logics make 192 runs.
    EXPECT_THAT(logics, SizeIs(32));
    for (const std::string& name : logics) {
        for (int variant = 0; variant < 6; ++variant) {
            // The previous round ended with its model removed, so each round starts from an empty
            // scene and a new model.
            scene()->removeAllChildren();
            manager().takeOver(scene());
            BoneModel* model = addModel();
            // In order: complete data, two bones, files that do not exist, a bone the model lacks,
            // a node that is no bone model, and nothing at all.
            const ToolBean beans[] = {
                {model, "face", "brush.png", "look.png", "trail.plist"},
                {model, "{face,spot_1}", "brush.png", "look.png"},
                {model, "face", "missing.png", "missing.png", "missing.plist"},
                {model, "{nose}", "brush.png", "look.png"},
                {scene(), "face", "brush.png", "look.png"},
                {},
            };
            Tool* tool = addTool({.logic = name}, beans[variant]);
            tap(kShelf);
            rubWith(tool, kFace, 20);
            // Setting the data a second time and clearing the results must leave the logic fit for
            // another drag.
            tool->setLogicData(beans[variant]);
            tool->getLogic()->clearResults();
            takeTo(tool, kFace);
            // The model goes while the finger is still down, and the rubbing continues over the
            // empty place.
            model->removeFromParent();
            rub(kFace, 20);
            release();
        }
    }
    EXPECT_EQ(countLogged("没有找到"), 0);
}

TEST_F(LogicTest, FoamFormsOnlyOnTheBonesPictureAndHasALimitUntilItIsRinsed) {
    Image upperHalf(100, 100);
    // A row has 100 pixels, so 5000 fill the first 50 rows. The picture is white above and left as
    // created below.
    std::ranges::fill(upperHalf.pixels().first(5000), kWhite);
    upperHalf.savePng(folder() + "hair.png");
    BoneModel* model = addModel();
    model->getBone("face")->getPicture()->setTexture("hair.png");
    const Tool* soap = addTool({.logic = "Logic_1_ext"}, {model, "face", "", "brush.png"});
    // A reference to the live list, so the later checks see each change. The tool must stay alive
    // as long as it is used.
    const OperateLogic::Nodes& foam = soap->getLogic()->getLogicResults();

    // The first rub is 20 below the middle, on the half without paint. The second is 60 above it,
    // outside a picture that reaches just 50. Neither may leave foam.
    rubWith(soap, kFace - Vec2(0, 20), 5);
    rubWith(soap, kFace + Vec2(0, 60), 5);
    EXPECT_THAT(foam, IsEmpty());
    // 160 moves would be enough for more, but the foam stops at 151.
    rubWith(soap, kFace + Vec2(0, 20), 160);
    EXPECT_THAT(foam, SizeIs(151));

    const Tool* shower = addTool({.logic = "Logic_2_ext"}, {model}, {300, 100});
    auto* rinsing = static_cast<Logic_2_ext*>(shower->getLogic());
    // Hands the soap's bubbles to the shower, since the shower rinses just what it has been given.
    rinsing->addNode(foam);
    // The foam lies 20 above this point, so the water misses it and the count stays at 151.
    rubWith(shower, kFace, 30);
    EXPECT_THAT(rinsing->getLogicResults(), SizeIs(151)) << "water does not run upwards";

    takeTo(shower, kFace + Vec2(0, 100));
    moveTo(kFace + Vec2(0, 101));
    // Stops at the first drop in number, so the next check sees the size of a single batch: 151 -
    // 141 = 10 bubbles.
    ASSERT_TRUE(runUntil([rinsing] { return rinsing->getLogicResults().size() < 151; }, 0.2F));
    EXPECT_THAT(rinsing->getLogicResults(), SizeIs(141));
    run(2);
    release();
    rubWith(soap, kFace + Vec2(0, 20), 3);
    // Three moves give three new bubbles, so the rinsed ones have left the soap's list and no
    // longer count towards its limit.
    ASSERT_THAT(foam, SizeIs(3));

    // Weak, so it shows whether clearing really destroys the bubble once it has had 0.4 seconds to
    // go.
    const Weak<Node> bubble = foam.front();
    soap->getLogic()->clearResults();
    run(0.4F);
    EXPECT_EQ(bubble, nullptr);
}

TEST_F(LogicTest, HitLogicsShowHideOrReportTheBoneUnderTheTool) {
    struct Case {
        const char* logic;
        const char* bones;
        int moves;
        std::size_t reports;
        int opacityBefore;
        int opacityAfter;
    };
    // A name such as spot_ stands for the bones that begin with it. Logic_8 does nothing for 41
    // moves, and the 42nd takes off 51, from 255 to 204, with one report. MyLogic_e8 reports five
    // times on its way to 0, which is five such steps of 51. The last case lists the face alone,
    // so the spot under the tool stays as it was.
    const Case cases[] = {
        {"Logic_5", "spot_", 3, 1, 0, 255},      {"Logic_6", "spot_", 3, 3, 255, 0},
        {"Logic_8", "spot_", 41, 0, 255, 255},   {"Logic_8", "spot_", 42, 1, 255, 204},
        {"MyLogic_e8", "spot_", 120, 5, 255, 0}, {"MyLogic_3", "{spot_2,nose}", 3, 3, 255, 255},
        {"Logic_6", "face", 3, 0, 255, 255},
    };
    BoneModel* model = addModel();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.logic);
        manager().takeOver(scene());
        done_.clear();
        // The model is shared by all the cases, so the spot has to be reset to the opacity that
        // each one starts from.
        display(model, "spot_2")->setOpacity(each.opacityBefore);
        rubWith(addTool({.logic = each.logic}, {model, each.bones}), kRightSpot, each.moves);
        EXPECT_EQ(done_, std::vector<std::string>(each.reports, "spot_2"));
        EXPECT_EQ(display(model, "spot_2")->getOpacity(), each.opacityAfter);
        // The tool is over the right spot, and the left one must not change with it.
        EXPECT_EQ(display(model, "spot_1")->getOpacity(), 255);
    }
}

TEST_F(LogicTest, AnEyeTakesOneMaskAndGivesItBackWhenTappedOnEveryVisit) {
    // The second visit has the model 200 higher, so a place remembered from the first would miss
    // the eye.
    for (const Vec2 shift : {Vec2(0, 0), Vec2(0, 200)}) {
        scene()->removeAllChildren();
        manager().takeOver(scene());
        done_.clear();
        BoneModel* model = addModel(Vec2(320, 500) + shift);
        Node* eye = display(model, "spot_1");
        eye->setOpacity(0);
        const Tool* cucumber = addMasks(model);
        const Tool* orange = addMasks(model, {300, 100});
        // Counts the halves still lying on the tool. With one worn it is (255 + 0) / 255 = 1, and
        // with both at rest 2. A half that is still fading is rounded down, hence the half second
        // before each check.
        const auto halvesOn = [](const Tool* tool) {
            return (tool->getChildByName(kLeftEyeMask)->getOpacity() +
                    tool->getChildByName(kRightEyeMask)->getOpacity()) /
                   255;
        };

        // The eye is still bare, so this tap has nothing to give back and must not be reported.
        tap(kLeftSpot + shift);
        rubWith(cucumber, kLeftSpot + shift, 2);
        // The eye already wears a cucumber, so the orange half is refused and its tool keeps both.
        rubWith(orange, kLeftSpot + shift, 2);
        run(0.5F);
        EXPECT_EQ(eye->getOpacity(), 255);
        EXPECT_EQ(halvesOn(cucumber), 1);
        EXPECT_EQ(halvesOn(orange), 2);

        // Slowly enough to pick up the other half on the way.
        press(kLeftSpot + shift + Vec2(30, 0));
        run(0.4F);
        release();
        run(0.5F);
        EXPECT_EQ(eye->getOpacity(), 0);
        EXPECT_EQ(halvesOn(cucumber), 2);
        // One report for the mask going on and one for it coming off.
        EXPECT_THAT(done_, ElementsAre("spot_1", "spot_1"));
    }
}

}  // namespace
