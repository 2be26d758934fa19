/*
 * Simulated fingers drag, pinch and drop a picture, and the tests check where it ends up, its
 * scale and turn, its drawing order and what it reports. The fixture writes a picture of 100 by
 * 60, so edges and overlaps follow from a piece's middle. Places are compared in world coordinates
 * through centreOf, which holds for a turned or scaled piece too.
 */
#include "Classes/depends/module/makeup/DecoSprite.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle{300, 400};

class DecoSpriteTest : public EngineFixture {
protected:
    DecoSpriteTest() { writePicture("piece.png", 100, 60); }

    DecoSprite* addPiece(Vec2 at = kMiddle) {
        auto* piece = add<DecoSprite>("piece.png");
        piece->setPosition(at);
        piece->setTouchEnable(true);
        return piece;
    }
    static Vec2 centreOf(const Node* piece) {
        return piece->toWorld(piece->getContentSize().center());
    }
};

TEST_F(DecoSpriteTest, IsNotMadeWithoutItsPicture) {
    EXPECT_EQ(DecoSprite::create("missing.png"), nullptr);
}

TEST_F(DecoSpriteTest, APinchScalesWithinTheLimitsAndTurnsAboutTheFirstFinger) {
    struct Case {
        Vec2 span;
        float scale;
        float rotation;
    };
    const DecoSprite* piece = addPiece();
    const Vec2 grip = kMiddle + Vec2(40, 10);
    press(grip, 0);
    EXPECT_TRUE(isNear(centreOf(piece), kMiddle));
    press(grip + Vec2(200, 0), 1);

    // The fingers start 200 apart and the scale follows the ratio of the spans: 100 gives 0.5, 10
    // would give 0.05 but stops at 0.3, and 400 would give 2 but stops at 1.2. Clockwise turns are
    // positive, so a finger going from the right to straight above gives -90.
    for (const Case& pinch : {Case{{100, 0}, 0.5F, 0}, Case{{10, 0}, 0.3F, 0},
                              Case{{0, 400}, 1.2F, -90}, Case{{0, -200}, 1, 90}}) {
        moveTo(grip + pinch.span, 1);
        EXPECT_FLOAT_EQ(piece->getScale(), pinch.scale);
        EXPECT_NEAR(piece->getRotation(), pinch.rotation, 0.01F);
        // The spot first gripped is the picture's middle (50, 30) plus (40, 10), and it has to
        // stay under the first finger.
        EXPECT_TRUE(isNear(piece->toWorld({90, 40}), grip));
    }

    // Whichever finger stays goes on dragging.
    release(0);
    const Vec2 before = centreOf(piece);
    moveTo(grip + Vec2(30, -200), 1);
    EXPECT_TRUE(isNear(centreOf(piece), before + Vec2(30, 0)));
}

TEST_F(DecoSpriteTest, TwoFingersOnOnePointGiveNoInvalidScale) {
    DecoSprite* piece = addPiece();
    press(kMiddle, 0);
    press(kMiddle, 1);
    // With both fingers on one point the span is zero and a ratio of spans has no value, so the
    // scale has to stay as it was.
    auto* still = create<Touch>(1, kMiddle);
    piece->touchMoved(*still);
    EXPECT_EQ(piece->getScale(), 1);

    moveTo(kMiddle + Vec2(5, 0), 1);
    EXPECT_FLOAT_EQ(piece->getScale(), piece->getMaxScale());
}

TEST_F(DecoSpriteTest, TheFrontPieceIsTakenAndATakenOneComesToTheFront) {
    const DecoSprite* back = addPiece();
    const DecoSprite* front = addPiece(kMiddle + Vec2(60, 0));
    // The pieces cover x from 250 to 350 and from 310 to 410, so 330 lies on both, while the tap
    // below at 260 meets the back one alone.
    drag(kMiddle + Vec2(30, 0), kMiddle + Vec2(30, 10));
    EXPECT_TRUE(isNear(centreOf(back), kMiddle));
    EXPECT_TRUE(isNear(centreOf(front), kMiddle + Vec2(60, 10)));

    tap(kMiddle - Vec2(40, 0));
    EXPECT_TRUE(front->isDrawnBefore(*back));
}

TEST_F(DecoSpriteTest, OnlyOneIsHeldAndOneThatDiesLetsGo) {
    const Vec2 aside = kMiddle + Vec2(0, 200);
    DecoSprite* held = addPiece();
    const DecoSprite* other = addPiece(aside);
    press(kMiddle, 1);
    press(kMiddle, 2);
    drag(aside, aside + Vec2(20, 0));
    EXPECT_TRUE(isNear(centreOf(other), aside));

    // Fingers 1 and 2 are still down here, so it is the death of the held piece that frees the
    // other one to be dragged.
    held->removeFromParent();
    step(2);
    drag(aside, aside + Vec2(20, 0));
    EXPECT_TRUE(isNear(centreOf(other), aside + Vec2(20, 0)));
}

TEST_F(DecoSpriteTest, ReportsOnlyADropClearOfTheActiveRectangle) {
    DecoSprite* piece = addPiece();
    int drops = 0;
    // A piece reaches 50 to each side: at x 400 its left edge is on 350, the rectangle's own edge,
    // and at 500 it is clear at 450.
    piece->setactiveRect({0, 0, 350, 960});
    piece->outsideCallback = [&](DecoSprite*) { ++drops; };

    drag(kMiddle, {400, 400});
    EXPECT_EQ(drops, 0) << "its edge touches the rectangle";

    press({400, 400});
    moveTo({500, 400});
    input().cancelTouches();
    EXPECT_EQ(drops, 0) << "a cancelled touch is no drop";

    tap({500, 400});
    EXPECT_EQ(drops, 1);
}

TEST_F(DecoSpriteTest, LogsEveryTouchThatBeginsOnIt) {
    addPiece();
    press(kMiddle, 0);
    // This finger lands 300 above a piece that is 60 high, yet it is taken, because the first
    // finger already holds the piece.
    press(kMiddle + Vec2(0, 300), 1);
    EXPECT_EQ(countLogged("touchBegan : pEventTouch->getTouches().size()1"), 2);
    EXPECT_EQ(countLogged("touchBegan : touch point count 0"), 1);
    EXPECT_EQ(countLogged("touchBegan : touch point count 1"), 1);
    EXPECT_EQ(countLogged("touchBegan : return valeue 1"), 2);
}

TEST_F(DecoSpriteTest, ItsViewRectAllowsForEveryScaleAboveIt) {
    DecoSprite* piece = addPiece();
    // The picture is mirrored and doubled in width and halved in height, from 100 by 60 to 200 by
    // 30, and both rectangles have to agree on that.
    piece->setScale(-2, 1);
    scene()->setScaleY(0.5F);
    EXPECT_EQ(piece->getViewRect(), piece->getWorldBoundingBox());
}

}  // namespace
