/*
 * Draws small scenes and reads back single pixels, or looks at the frame's statistics, to check
 * what the renderer shows and how much work it does. The helpers build plain pictures, blocks and
 * clipping nodes whose lower left corner lies at a given point, so expected pixels can be worked
 * out by hand. World and node coordinates run upwards, while picture rows run downwards. Some
 * tests draw into a render texture and read that instead of the screen.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Program.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/LineNode.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class ScissorNode : public Node {
protected:
    void drawSubtree(Renderer& renderer, const Affine& transform) override {
        // The scissor stays in force for the node and its children, so each push needs its pop
        // once they are drawn, or later siblings would be clipped too.
        renderer.pushScissor(transform.apply(Rect({}, getContentSize())));
        Node::drawSubtree(renderer, transform);
        renderer.popScissor();
    }
};

class RendererTest : public EngineFixture {
protected:
    // 40 by 40 and transparent, but for a red block 4 to 14 from the left and 2 to 12 from the top.
    static Texture* markedTexture() {
        Image image(40, 40);
        for (int row = 2; row < 12; ++row) {
            std::fill_n(&image.at(4, row), 10, kRed);
        }
        // Until a sprite or a Ref takes it, only the release pool holds the new texture, so it
        // must be taken up before the next frame.
        return create<Texture>(image);
    }

    static Texture* plainTexture(Color color, int side = 40) {
        Image image(side, side);
        std::ranges::fill(image.pixels(), color);
        return create<Texture>(image);
    }

    static Sprite* spriteAt(Texture* texture, Vec2 corner) {
        auto* sprite = create<Sprite>(texture);
        // With the anchor at zero the position is the lower left corner, not the centre.
        sprite->setAnchorPoint({});
        sprite->setPosition(corner);
        return sprite;
    }

    static ColorLayer* block(Color color, const Rect& area) {
        auto* layer = create<ColorLayer>(color, area.size);
        layer->setPosition(area.origin);
        return layer;
    }

    static ScissorNode* scissor(const Rect& area) {
        auto* node = create<ScissorNode>();
        node->setPosition(area.origin);
        node->setContentSize(area.size);
        return node;
    }

    EngineStats drawFrame() {
        running().step();
        return running().stats();
    }
};

TEST_F(RendererTest, TrimmedPicturesStayInPlaceHoweverTheyAreFlipped) {
    Sprite* sprite = spriteAt(markedTexture(), {100, 100});
    scene()->addChild(sprite);
    const struct {
        Flip flip;
        Vec2 blockCorner;
    } cases[] = {{{false, false}, {104, 128}},
                 {{true, false}, {126, 128}},
                 {{false, true}, {104, 102}},
                 {{true, true}, {126, 102}}};
    for (const auto& [flip, corner] : cases) {
        sprite->setFlippedX(flip.x);
        sprite->setFlippedY(flip.y);
        EXPECT_EQ(pixelAt(corner), kRed);
        EXPECT_EQ(pixelAt(corner + Vec2(9, 9)), kRed);
        EXPECT_EQ(pixelAt(corner - Vec2(1, 1)), kBlack);
        EXPECT_EQ(pixelAt(corner + Vec2(10, 10)), kBlack);
    }
    // Only the 10 by 10 block is drawn, with a margin of one pixel around it, and not the whole 40
    // by 40.
    EXPECT_NEAR(drawFrame().screenfuls * 640 * 960, 12 * 12, 1);
}

TEST_F(RendererTest, BlendsTranslucentTintedPictures) {
    add<ColorLayer>(kBlue);
    Sprite* sprite = spriteAt(plainTexture({255, 255, 0, 128}), {});
    scene()->addChild(sprite);
    EXPECT_TRUE(isNear(pixelAt({5, 5}), {128, 128, 127}));
    sprite->setColor(kRed);
    sprite->setOpacity(128);
    // Half of a half leaves about a quarter: red 64 over three quarters of the blue, 191. Added
    // instead of blended, the blue stays at 255.
    EXPECT_TRUE(isNear(pixelAt({5, 5}), {64, 0, 191}));
    sprite->setBlend(kBlendAdditive);
    EXPECT_TRUE(isNear(pixelAt({5, 5}), {64, 0, 255}));
    // An opaque picture is blended too, once its node is not.
    sprite->setBlend(kBlendPremultiplied);
    sprite->setTexture(plainTexture(kWhite));
    EXPECT_TRUE(isNear(pixelAt({5, 5}), {128, 0, 127}));
}

TEST_F(RendererTest, DrawsByGlobalZThenLocalZThenArrival) {
    const Rect area(0, 0, 10, 10);
    Node* red = block(kRed, area);
    Node* green = block(kGreen, area);
    Node* blue = block(kBlue, area);
    scene()->addChild(red);
    red->addChild(blue, -1);
    EXPECT_EQ(pixelAt({5, 5}), kRed);
    scene()->addChild(green);
    EXPECT_EQ(pixelAt({5, 5}), kGreen);
    // Setting the same z again makes red the latest arrival, and so the topmost.
    red->setLocalZOrder(0);
    EXPECT_EQ(pixelAt({5, 5}), kRed);
    red->setGlobalZOrder(-1);
    green->setGlobalZOrder(-2);
    // The child does not inherit its parent's global z: blue stays at 0 and now covers red at -1,
    // even with a local z below it.
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
    green->setGlobalZOrder(1);
    add<ColorLayer>(kWhite);
    EXPECT_EQ(pixelAt({5, 5}), kGreen);
}

TEST_F(RendererTest, BatchesNeighboursAndSkipsWhatCannotBeSeen) {
    const Ref<Texture> texture = markedTexture();
    for (int index = 0; index < 100; ++index) {
        scene()->addChild(spriteAt(texture, {index, index}));
        // These lie beyond the right edge at 640. Were they not skipped, their different textures
        // would break up the batch of the visible sprites.
        scene()->addChild(spriteAt(plainTexture(kGreen), {700, index}));
    }
    EXPECT_EQ(drawFrame().drawCalls, 1);
    scene()->addChild(spriteAt(plainTexture(kGreen), {}));
    EXPECT_EQ(drawFrame().drawCalls, 2);
    add<ColorLayer>(kBlue);
    // The opaque layer fills the screen, so what lies beneath it is not drawn at all.
    EXPECT_EQ(drawFrame().drawCalls, 1);
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
}

TEST_F(RendererTest, DrawsMoreSpritesThanSixteenBitIndicesReach) {
    Texture* texture = plainTexture(kRed, 2);
    // 17000 sprites of four corners make 68000 vertices, more than the 65536 a 16-bit index can
    // tell apart. If indices wrapped round, the last sprite would be drawn at one of the earlier
    // places.
    for (int index = 0; index < 17000; ++index) {
        scene()->addChild(spriteAt(texture, {}));
    }
    scene()->addChild(spriteAt(texture, {50, 50}));
    EXPECT_EQ(pixelAt({50, 50}), kRed);
}

TEST_F(RendererTest, NestedScissorsIntersectAndFollowTheDesignSize) {
    director().setDesignSize({320, 480});
    ScissorNode* outer = scissor({10, 10, 50, 50});
    // Placed within the outer one, this begins at 30, so the two share only 30 to 60 both ways.
    // The design size is half the window, so a scissor left in design units would cut in the wrong
    // place.
    ScissorNode* inner = scissor({20, 20, 100, 100});
    scene()->addChild(outer);
    outer->addChild(inner);
    inner->addChild(block(kRed, {-500, -500, 2000, 2000}));
    scene()->addChild(block(kGreen, {200, 200, 10, 10}));
    EXPECT_EQ(pixelAt({30, 30}), kRed);
    EXPECT_EQ(pixelAt({59, 59}), kRed);
    EXPECT_EQ(pixelAt({29, 40}), kBlack);
    EXPECT_EQ(pixelAt({40, 60}), kBlack);
    // This sibling is drawn after both scissors were popped and must not be clipped.
    EXPECT_EQ(pixelAt({205, 205}), kGreen);
}

TEST_F(RendererTest, StencilsClipByAlphaOrWholeAndInvert) {
    auto* clip = add<ClipNode>(spriteAt(markedTexture(), {}));
    clip->addChild(create<ColorLayer>(kGreen));
    const auto shown = [this] {
        return std::array{pixelAt({8, 32}) == kGreen, pixelAt({30, 5}) == kGreen,
                          pixelAt({100, 100}) == kGreen};
    };
    // The three points lie on the red block, on a clear part of the picture and outside it.
    // Without a threshold the whole 40 by 40 clips, even the parts with nothing in them; a
    // threshold of 0 leaves only what has some alpha.
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    clip->setAlphaThreshold(0);
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    clip->setInverted(true);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    EXPECT_EQ(pixelAt({8, 32}), kBlack);
}

TEST_F(RendererTest, NestedClippingWorksInsideACapture) {
    auto* outer = create<ClipNode>(block(kWhite, {0, 0, 30, 64}));
    auto* hole = create<ClipNode>(block(kWhite, {0, 0, 10, 64}));
    ScissorNode* strip = scissor({0, 0, 64, 20});
    hole->setInverted(true);
    outer->addChild(hole);
    hole->addChild(strip);
    strip->addChild(create<ColorLayer>(kRed));

    auto* photo = create<RenderTexture>(64, 64);
    photo->begin();
    photo->drawNode(outer);
    photo->end();
    const Image image = photo->readPixels(RenderTexture::Rows::AsStored);
    // Red is left from 10 to 30 across and below 20 up. The other three points fall in the hole,
    // beyond the outer stencil and above the strip.
    EXPECT_EQ(image.at(20, 10), kRed);
    for (const auto& [x, y] : {std::pair(5, 10), std::pair(40, 10), std::pair(20, 30)}) {
        EXPECT_EQ(image.at(x, y), kTransparent) << x << ", " << y;
    }
}

TEST_F(RendererTest, ARenderTextureIsUprightCentredAndShowsLaterDrawing) {
    auto* canvas = add<RenderTexture>(40, 40);
    canvas->setPosition(120, 120);
    // Nothing has been drawn into the canvas yet, so it costs no draw call.
    EXPECT_EQ(drawFrame().drawCalls, 0);
    for (Node* node :
         std::array<Node*, 2>{spriteAt(markedTexture(), {}), block(kBlue, {30, 0, 10, 10})}) {
        // Beginning again without a colour keeps what is there, so both drawings end up on the
        // canvas.
        canvas->begin();
        canvas->drawNode(node);
        canvas->end();
    }
    EXPECT_EQ(pixelAt({108, 132}), kRed);
    EXPECT_EQ(pixelAt({135, 105}), kBlue);
    EXPECT_EQ(canvas->readPixels().at(8, 6), kRed);
    // Stored rows start at the bottom, so row 6 from the top is 40 - 1 - 6 = 33.
    EXPECT_EQ(canvas->readPixels(RenderTexture::Rows::AsStored).at(8, 33), kRed);
    canvas->clear();
    EXPECT_EQ(pixelAt({108, 132}), kBlack);
    EXPECT_EQ(create<RenderTexture>(Size(1e12, 10)), nullptr);
    EXPECT_EQ(create<RenderTexture>(0, 10), nullptr);
}

TEST_F(RendererTest, MipmapsFollowWhatIsDrawnLater) {
    auto* canvas = add<RenderTexture>(64, 64);
    ASSERT_TRUE(canvas->getTexture()->generateMipmaps());
    canvas->begin(kBlack);
    for (int column = 0; column < 64; column += 4) {
        canvas->drawNode(block(kWhite, {column, 0, 1, 64}));
    }
    canvas->end();
    canvas->setScale(1.0F / 8);
    canvas->setPosition(100, 100);
    // One column in four is white, and 255 / 4 is about 64. The mipmaps were made before the
    // stripes were drawn, so they must be renewed to show this mean at an eighth of the size.
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {64, 64, 64}, 4));
    EXPECT_FALSE(markedTexture()->generateMipmaps());
}

TEST_F(RendererTest, ProgramsOfOneSourceKeepTheirOwnUniforms) {
    constexpr auto kSource = R"(
        uniform sampler2D u_extra;
        uniform vec4 u_paint;
        uniform float u_share;
        void main() { gl_FragColor = u_paint + texture2D(u_extra, vec2(0.5)) * u_share; })";
    auto* first = create<Program>(kStandardVertexShader, kSource);
    auto* second = create<Program>(kStandardVertexShader, kSource);
    first->setUniform("u_extra", plainTexture(kBlue));
    first->setUniform("u_share", 1);
    // Uniforms that are never set stay zero, so the first program shows only blue and the second
    // only its paint. A value leaking from one to the other would mix the colours.
    second->setUniform("u_paint", ColorF::from(kGreen));

    Sprite* brush = spriteAt(plainTexture(kTransparent, 4), {});
    auto* canvas = create<RenderTexture>(12, 4);
    canvas->begin();
    const auto stamp = [&](Program* program, float x) {
        brush->setProgram(program);
        brush->setPositionX(x);
        canvas->drawNode(brush);
    };
    stamp(first, 0);
    stamp(second, 4);
    // The stamp just made must stay green, so it has to be drawn, or its values kept, before the
    // change takes effect.
    second->setUniform("u_paint", ColorF::from(kRed));
    stamp(second, 8);
    canvas->end();

    const Image image = canvas->readPixels();
    EXPECT_EQ((std::array{image.at(1, 1), image.at(5, 1), image.at(9, 1)}),
              (std::array{kBlue, kGreen, kRed}));
    EXPECT_EQ(create<Program>(kStandardVertexShader, "void main() { nonsense; }"), nullptr);
    EXPECT_EQ(countLogged("cannot compile"), 1);
}

TEST_F(RendererTest, SegmentsHaveTheirThicknessAndRoundEnds) {
    add<LineNode>()->addSegment({100, 100}, {200, 100}, 10, kRed);
    // The thickness of 10 reaches that far to each side, so 108 is inside and 111 is not.
    EXPECT_EQ(pixelAt({150, 108}), kRed);
    EXPECT_EQ(pixelAt({207, 100}), kRed);
    EXPECT_EQ(pixelAt({150, 111}), kBlack);
    // This is 8 across and 8 up from the end, about 11.3 away, so a round end misses it where a
    // square one would not.
    EXPECT_EQ(pixelAt({208, 108}), kBlack);
}

}  // namespace
