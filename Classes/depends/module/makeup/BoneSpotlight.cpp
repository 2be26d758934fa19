/*
 * Builds a dark sheet over the screen and cuts a hole in it with an inverted clip node. The hole's
 * shape is a sprite made from what the bone shows: its picture's frame or, failing that, a frozen
 * copy of the canvas painted on it.
 */
#include "Classes/depends/module/makeup/BoneSpotlight.h"

#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "engine/animation/Bone.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

// An alpha of 120 out of 255 takes away a little under half of the light.
constexpr Color kDimming{0, 0, 0, 120};
// The hole follows what is drawn, not the rectangle round it.
constexpr float kLeastAlpha = 0.05F;

// A copy, so that the hole keeps its shape while the child paints on.
Sprite* copyOfPaint(const ScribbleNode& node) {
    auto* copy = create<RenderTexture>(node.getCanvasSize());
    copy->begin(kTransparent);
    // The shift by half the canvas's size puts the canvas's origin in the middle of the texture.
    copy->drawNode(node.getCanvas(), Affine::translation(node.getCanvasSize().center()));
    copy->end();
    auto* paint = create<Sprite>(copy->getTexture());
    // A render texture appears upside down when shown as a sprite.
    paint->setFlippedY(true);
    return paint;
}

Sprite* shapeOf(const Bone& bone) {
    if (const Sprite* picture = bone.getPicture()) {
        return create<Sprite>(picture->getSpriteFrame());
    }
    const ScribbleArmatureNode* canvas = ScribbleArmatureNode::shownBy(&bone);
    return canvas != nullptr ? copyOfPaint(*canvas) : nullptr;
}

}  // namespace

Node* createBoneSpotlight(const Bone& bone) {
    Sprite* shape = shapeOf(bone);
    if (shape == nullptr) {
        return nullptr;
    }
    auto* spotlight = create<ClipNode>(shape);
    spotlight->setInverted(true);
    spotlight->setAlphaThreshold(kLeastAlpha);
    spotlight->setPosition(director().getVisibleCenter());
    // The spotlight's transform times this one gives the bone's world transform, so the hole lies
    // right over the bone. The spotlight's position enters the inverse, so it has to be set first.
    shape->setOuterTransform(spotlight->getTransform().inverse() * bone.getWorldTransform());

    auto* dimming = create<ColorLayer>(kDimming, director().getVisibleSize());
    // A layer ignores its anchor by default. Heeding it centres the sheet on the spotlight, which
    // stands at the middle of the screen.
    dimming->setAnchorIgnoredForPosition(false);
    spotlight->addChild(dimming);
    spotlight->addChild(shape);
    return spotlight;
}
