/*
 * Hangs a paint canvas on a model's bone and turns world points into canvas points. `install`
 * loads the target first, because its size becomes the canvas's, and touches the bone only once
 * the canvas is ready. The canvas is placed by the bone's model transform, while points come back
 * through `modelToWorld_`, the copy handed over at install.
 */
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"

#include "engine/action/Actions.h"
#include "engine/animation/BoneModel.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kNoBone = "bone can not be null";

}  // namespace

ScribbleArmatureNode* ScribbleArmatureNode::shownBy(const Bone* bone) {
    return bone == nullptr ? nullptr : dynamic_cast<ScribbleArmatureNode*>(bone->getDisplay());
}

ScribbleArmatureNode* ScribbleArmatureNode::install(const BoneModel& model, Bone& bone,
                                                    const std::string& targetPath) {
    const Texture* target = targetPath.empty() ? nullptr : textureCache().load(targetPath);
    auto* canvas = target == nullptr ? nullptr : create(target->getSize());
    if (canvas == nullptr) {
        return nullptr;
    }
    // The inherited touch listener would otherwise paint wherever a finger lands; this canvas
    // waits for calls to `paint`.
    canvas->disable();
    canvas->setBone(&bone);
    canvas->setArmatureTransform(model.getWorldTransform());
    canvas->useTarget(targetPath);
    canvas->antiAliasing();
    bone.setDisplay(0, canvas);
    bone.showDisplay(0);
    return canvas;
}

bool ScribbleArmatureNode::init(Size size) {
    if (!ScribbleTouchNode::init(size)) {
        return false;
    }
    setSwallowsTouches(false);
    return true;
}

void ScribbleArmatureNode::setBone(Bone* bone) {
    if (check(bone != nullptr, kNoBone)) {
        bone_ = bone;
    }
}

void ScribbleArmatureNode::setSkinData(const SkinData& skin) {
    skin_ = skin;
    setScale(skin.scale.x, skin.scale.y);
    // Skews of half pi on both axes arrive here as 90 and -90 degrees.
    setRotationSkew(toDegrees(skin.skew.x), -toDegrees(skin.skew.y));
    setPosition(skin.position);
    updateArmatureTransform();
}

void ScribbleArmatureNode::updateArmatureTransform() {
    if (check(bone_ != nullptr, kNoBone)) {
        // The qualified call matters: the override below ignores its argument and comes back here,
        // so a virtual call would never end.
        Node::setOuterTransform(bone_->getModelTransform());
    }
}

void ScribbleArmatureNode::setOuterTransform(const Affine& /*transform*/) {
    updateArmatureTransform();
}

Vec2 ScribbleArmatureNode::positionInArmature(Vec2 worldPoint) const {
    // Undoes scale and shift only, so `a` and `d` must not be 0. With `tx` 100 and `a` 2, a world
    // x of 140 gives 20.
    return {(worldPoint.x - modelToWorld_.tx) / modelToWorld_.a,
            (worldPoint.y - modelToWorld_.ty) / modelToWorld_.d};
}

void ScribbleArmatureNode::fillWith(const std::string& path) {
    useTarget(path);
    useBrush(path, BrushType::Replace);
    setBrushSolid(true, 1);
    setBrushAlphaTestValue(0);
    // `paint` expects a world point, so the origin is sent out to the world and `toCanvasSpace`
    // brings it back to (0, 0).
    paint(modelToWorld_.apply(Vec2()));
}

void ScribbleArmatureNode::fadeAway(float seconds) {
    Sprite* picture = getCanvas()->getSprite();
    picture->stopAllActions();
    // A display is not on stage, so it is marked as running for as long as the fade needs.
    if (!isRunning()) {
        onEnter();
    }
    picture->runAction(
        act::sequence(act::together(act::fadeOut(seconds), act::tintTo(seconds, kBlack)),
                      act::call([self = Weak(this)] {
                          // The canvas may be gone before the fade ends, hence the weak reference.
                          // A fade stopped by a newer one never gets here, so the node is still
                          // running and `onEnter` is not repeated.
                          if (self) {
                              self->resetCanvas();
                              self->onExit();
                          }
                      })));
}
