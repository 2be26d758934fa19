/*
 * Paints on a real screen and reads single pixels back to see what was laid down, kept or wiped.
 * The first tests drive tools through the fixture's press, move and release, so the tool manager
 * and the tool's logic paint on the canvas of a bone. Later ones call paint on canvas nodes
 * directly, and the last checks only the spacing of stamps. Colours tell the story: the look is
 * red above blue, the skin picture is green, and a spot without paint reads black.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_11.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_12.h"
#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "Classes/depends/component/scribble/StencilScribbleNodes.h"
#include "engine/input/Events.h"
#include "tests/game/tools/ToolFixture.h"

using namespace engine;

namespace {

class PaintingTest : public ToolFixture {
protected:
    // The face reaches 50 points each way from kFace, so these are (320, 580) in the red half of
    // the look and (320, 520) in the blue one. A stamp of the 20 wide brush on either stays 20
    // clear of the middle line.
    static constexpr Vec2 kTop = kFace + Vec2(0, 30);
    static constexpr Vec2 kBottom = kFace - Vec2(0, 30);

    // The model is made on first use, so a test that wants another place or scale has to set
    // model_ before its first call. The shelf moves 70 to the right ahead of each tool, and with
    // pictures 60 wide no two tools overlap; a press at a tool's centre hits that tool alone.
    Tool* addPainter(const char* logic, const char* target, const char* bone = "face") {
        if (model_ == nullptr) {
            model_ = addModel();
        }
        shelf_.x += 70;
        return addTool({.logic = logic}, {model_, bone, "brush.png", target}, shelf_);
    }

    // The brush is as large as the canvas, so a single stamp at kFace covers all of it. Tests that
    // need a narrow mark set brush.png afterwards.
    template <class Canvas>
    Canvas* addCanvas() {
        auto* canvas = add<Canvas>(Size(100, 100));
        canvas->setPosition(kFace);
        canvas->useBrush("skin.png", Scribble::BrushType::Replace);
        return canvas;
    }

    BoneModel* model_ = nullptr;
    Vec2 shelf_ = kShelf;
};

TEST_F(PaintingTest, ALookIsRevealedUprightUnderTheFingerOnAMovedAndScaledModel) {
    model_ = addModel({200, 400}, 2);
    // The face now spans x 100 to 300 and y 400 to 600, and the brush is 40 wide.
    stroke(addPainter("Logic_1", "look.png"), {140, 580}, {140, 410});
    EXPECT_EQ(pixelAt({140, 590}), kRed);
    // The look changes colour at the face's middle, y 500, so these two points sit 4 to either
    // side of the border.
    EXPECT_EQ(pixelAt({140, 504}), kRed);
    EXPECT_EQ(pixelAt({140, 496}), kBlue);
    // Half of the 40 wide brush reaches from x 140 to 160, which puts 156 inside the stroke and
    // 164 outside.
    EXPECT_EQ(pixelAt({156, 420}), kBlue);
    EXPECT_EQ(pixelAt({164, 420}), kBlack);

    // The model has no bone called nose, and the face must be wiped all the same. The wipe covers
    // y 540 to 580, so the red at 530 stays.
    stroke(addPainter("Logic_11", "", "{face,nose}"), {110, 560}, {200, 560});
    EXPECT_EQ(pixelAt({140, 560}), kBlack);
    EXPECT_EQ(pixelAt({140, 530}), kRed);
}

TEST_F(PaintingTest, ToolsShareABonesCanvasAndEachSetsItUpForItself) {
    const Tool* remover = addPainter("Logic_11", "", "{face}");
    const Tool* lipstick = addPainter("Logic_1", "look.png");
    const Tool* green = addPainter("Logic_1", "skin.png");
    stroke(lipstick, kTop, kBottom);
    stroke(remover, kTop, kFace);
    EXPECT_EQ(pixelAt(kTop), kBlack);
    // The stroke ends at kFace, so its paint comes no lower than y 540 and the lipstick's blue at
    // 520 must survive.
    stroke(green, kTop, kFace);
    EXPECT_EQ(pixelAt(kTop), kGreen);
    EXPECT_EQ(pixelAt(kBottom), kBlue);

    // Once its bone list no longer names the face, the same remover passes over the face without
    // taking the green away.
    static_cast<Logic_11*>(remover->getLogic())->setBoneNames({"spot_1"});
    stroke(remover, kTop, kBottom);
    EXPECT_EQ(pixelAt(kTop), kGreen);
}

TEST_F(PaintingTest, AWipeStartsCoveredAndLeavesNineTenthsWithEachStamp) {
    const Tool* sponge = addPainter("Logic_2", "look.png");
    step();
    // Nothing has been touched yet, so opposite corners of the face show that the whole look was
    // laid down beforehand.
    EXPECT_EQ(pixelAt(kFace + Vec2(-49, 49)), kRed);
    EXPECT_EQ(pixelAt(kFace + Vec2(49, -49)), kBlue);

    takeTo(sponge, kTop);
    // The logic does not see the move that starts the use, so this small one gives it a first
    // point while the sponge stays over kTop. The stamps that follow come from time passing, not
    // from movement.
    moveTo(kTop + Vec2(2, 0));
    int red = 255;
    for (int stamp = 0; stamp < 10; ++stamp) {
        ASSERT_TRUE(runUntil([&] { return pixelAt(kTop).r != red; }, 0.07F));
        // Each stamp is measured against the red last read, so rounding does not add up: 255
        // should fall to about 229.5, then to about 206.
        EXPECT_NEAR(pixelAt(kTop).r, red * 0.9, 1.5);
        red = pixelAt(kTop).r;
    }
    EXPECT_EQ(pixelAt(kBottom), kBlue);
    release();
    EXPECT_THAT(done_, testing::ElementsAre("face"));
}

TEST_F(PaintingTest, FadingPaintLeavesACanvasThatCanBePaintedAgain) {
    const Tool* steam = addPainter("Logic_9", "look.png");
    // The second pass is the real check: a canvas left unusable by the first fade would show no
    // red.
    for (int pass = 0; pass < 2; ++pass) {
        takeTo(steam, kTop);
        moveTo(kFace);
        EXPECT_EQ(pixelAt(kTop), kRed);
        release();
        run(0.4F);
        EXPECT_EQ(pixelAt(kTop), kBlack);
    }
}

TEST_F(PaintingTest, ANewLookTakesEffectWithTheNextStrokeOrAtOnce) {
    // Look 1 is red at kTop and look 2 is green, so one pixel tells which was used. There is no
    // look 3, which the end of the test relies on.
    for (const char* folder : {"makeup", "cake"}) {
        writeLook(fmt::format("{}/lip/1.png", folder));
        writePicture(fmt::format("{}/lip/2.png", folder), 100, 100, kGreen);
    }
    for (const auto& [name, atOnce] : {std::pair("Logic_10", false),
                                       {"MyLogic_4", true},
                                       {"MyLogic_4_s", false},
                                       {"MyLogic_6", false}}) {
        SCOPED_TRACE(name);
        const Tool* tool = addPainter(name, "lip");
        // Nothing checks this cast at run time, so each logic listed above has to derive from
        // Logic_10.
        auto* logic = static_cast<Logic_10*>(tool->getLogic());
        takeTo(tool, kTop);
        // The change falls after the use has begun but before the logic gets its first move. Only
        // MyLogic_4 may show it in this stroke; the others finish with look 1.
        logic->updateIndex(2);
        moveTo(kFace);
        release();
        EXPECT_EQ(pixelAt(kTop), atOnce ? kGreen : kRed);
        stroke(tool, kTop, kFace);
        EXPECT_EQ(pixelAt(kTop), kGreen);

        logic->updateIndex(3);
        // The earlier strokes came no lower than y 540, so kBottom is still bare and any paint
        // there would come from this one.
        stroke(tool, kBottom, kBottom + Vec2(0, 5));
        EXPECT_EQ(pixelAt(kBottom), kBlack) << "a missing look paints nothing";
    }
}

TEST_F(PaintingTest, BrowsStartWithAWholeLook) {
    writePicture("makeup/brow/1.png", 100, 100, kGreen);
    writeLook("makeup/brow/7.png");
    static_cast<Logic_12*>(addPainter("Logic_12", "brow")->getLogic())->startWithLook(7);
    step();
    EXPECT_EQ(pixelAt(kFace + Vec2(49, 49)), kRed);
    EXPECT_EQ(pixelAt(kFace + Vec2(-49, -49)), kBlue);
}

TEST_F(PaintingTest, BrushTypesReplaceOrBuildUp) {
    using enum Scribble::BrushType;
    writePicture("veil.png", 100, 100, kRed.withAlpha(128));
    auto* canvas = addCanvas<ScribbleNode>();
    canvas->useTarget("veil.png");
    // The values are those of two half transparent stamps. Replace stays at 128, Premultiplied
    // gives 128 + 128 / 2 = 192, and StraightAlpha applies alpha to the colour once more, so 64 +
    // 64 / 2 = 96.
    for (const auto& [type, red] :
         {std::pair(Replace, 128), {Premultiplied, 192}, {StraightAlpha, 96}, {Erase, 0}}) {
        // Without the reset, each type would build on the paint of the one before.
        canvas->resetCanvas();
        canvas->useBrush(type);
        canvas->paint({kFace, kFace, kFace + Vec2(51, 0)});
        EXPECT_NEAR(pixelAt(kFace + Vec2(20, 0)).r, red, 2) << static_cast<int>(type);
    }
}

TEST_F(PaintingTest, AScaledBrushIsSmallerAndAMissingOneChangesNothing) {
    auto* canvas = addCanvas<ScribbleNode>();
    canvas->useTarget("look.png");
    canvas->useBrush("brush.png", Scribble::BrushType::Replace, 0.5F);
    // Neither failed call may disturb the brush in use. Had Erase been taken over, the pixel 4
    // from the centre would stay black; the halved brush is 10 wide and reaches 5.
    EXPECT_FALSE(canvas->useBrush("", Scribble::BrushType::Erase));
    canvas->useBrush("none.png", Scribble::BrushType::Replace);
    canvas->paint(kTop);
    EXPECT_EQ(pixelAt(kTop + Vec2(4, 0)), kRed);
    EXPECT_EQ(pixelAt(kTop + Vec2(6, 0)), kBlack);
    EXPECT_EQ(countLogged("brush is null"), 1);
}

TEST_F(PaintingTest, WithoutABrushOrATargetNothingIsPainted) {
    const std::function<void(ScribbleNode&)> setUps[] = {
        [](ScribbleNode& canvas) { canvas.useTarget("look.png"); },
        [](ScribbleNode& canvas) { canvas.useBrush("brush.png", Scribble::BrushType::Replace); },
        [](ScribbleNode& canvas) {
            canvas.useBrush("brush.png", Scribble::BrushType::Replace);
            canvas.useTarget("look.png");
            // A missing target drops the good one before it, whereas a missing brush leaves the
            // earlier brush in place.
            canvas.useTarget("missing.png");
        },
    };
    for (const auto& setUp : setUps) {
        auto* canvas = add<ScribbleNode>(Size(100, 100));
        canvas->setPosition(kFace);
        setUp(*canvas);
        canvas->paint(kTop);
        canvas->paint(kBottom, kBottom + Vec2(30, 0));
        EXPECT_EQ(pixelAt(kTop), kBlack);
        EXPECT_EQ(pixelAt(kBottom + Vec2(10, 0)), kBlack);
        canvas->removeFromParent();
    }
}

TEST_F(PaintingTest, AShapeKeepsThePaintInside) {
    Image shape(100, 100);
    // Rows run from the top, so the first 5000 of 10000 pixels are the upper 50 rows.
    std::ranges::fill(shape.pixels().first(5000), kWhite);
    shape.savePng(folder() + "upper half.png");
    auto* canvas = addCanvas<ScribbleShapeNode>();
    canvas->setShape("upper half.png");
    canvas->useTargetColor(ColorF::from(kGreen));
    canvas->paint(kFace);
    EXPECT_EQ(pixelAt(kTop), kGreen);
    canvas->useTarget("look.png");
    canvas->paint(kFace);
    EXPECT_EQ(pixelAt(kTop), kRed);
    EXPECT_EQ(pixelAt(kBottom), kBlack);
}

TEST_F(PaintingTest, AColouringPageFillsOnlyTheRegionThatWasTapped) {
    auto* page = addCanvas<ScribbleWireframeNode>();
    page->setPattern("look.png");
    page->setWireframe(create<Sprite>(writePicture("lines.png", 100, 100, kTransparent)), {});
    page->useTarget(ColorF::from(kGreen));
    // The tapped point picks the blue half of the pattern. The stamp then covers the whole page,
    // yet the red half must stay bare.
    page->setPatternColor(kBottom);
    page->paint(kFace);
    EXPECT_EQ(pixelAt(kBottom), kGreen);
    EXPECT_EQ(pixelAt(kTop), kBlack);
}

TEST_F(PaintingTest, ATouchCanvasPaintsUntilItIsDisabled) {
    auto* canvas = addCanvas<ScribbleTouchNode>();
    canvas->useTarget("look.png");
    // The page-wide brush from addCanvas would reach kBottom with the first tap and spoil the last
    // check.
    canvas->useBrush("brush.png", Scribble::BrushType::Replace);
    tap(kTop);
    canvas->disable();
    tap(kBottom);
    EXPECT_EQ(pixelAt(kTop), kRed);
    EXPECT_EQ(pixelAt(kBottom), kBlack);
}

TEST_F(PaintingTest, ABrushTakesItsProgramAlongWhenItGoes) {
    const std::size_t before = programCache().size();
    // This reference is the only owner, as the canvas never joins the scene, so the reset below
    // destroys it.
    Ref<ScribbleNode> canvas = makeRef<ScribbleNode>(Size(8, 8));
    EXPECT_EQ(programCache().size(), before + 1);
    canvas.reset();
    EXPECT_EQ(programCache().size(), before);
}

TEST_F(PaintingTest, ACanvasCanStopObservingTheAppWhileOthersGoOn) {
    RenderTexture* canvas = addCanvas<ScribbleNode>()->getCanvas();
    std::vector<Node*> told;
    // Both nodes listen to the same event, which shows that the removal goes by node and not by
    // event.
    for (Node* node : std::initializer_list<Node*>{canvas, scene()}) {
        events().listen(node, kBackgroundEvent, [&told, node] { told.push_back(node); });
    }
    Scribble::removeTargetObserver(canvas);
    events().send(kBackgroundEvent);
    EXPECT_THAT(told, testing::ElementsAre(scene()));
}

TEST(StrokeTest, StampsFallAWholeStepApartAndLeaveOutTheEnd) {
    const ScribbleUtil* util = ScribbleUtil::getInstance();
    // A step of 12.9 puts the stamps 12 apart, and the end at 24 gets none, since the next stretch
    // of a stroke begins there. A step of 0 acts as 1, and a stretch shorter than one point yields
    // nothing.
    EXPECT_THAT(util->interpolate({0, 0}, {0, 24}, 12.9F),
                testing::ElementsAre(Vec2(0, 0), Vec2(0, 12)));
    EXPECT_EQ(util->interpolate({0, 0}, {3, 0}, 0).size(), 3U);
    EXPECT_THAT(util->interpolate({0, 0}, {0.9, 0}, 12), testing::IsEmpty());
}

}  // namespace
