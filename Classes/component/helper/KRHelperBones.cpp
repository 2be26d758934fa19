/*
 * Works on the bones of an animated model: hides and shows them, swaps what they display, lays a
 * touch area over one and plays a list of animations in order. Bones are looked up by name, and a
 * bone that is not found is left alone. The animation queue and current name live in the shared
 * KRHelper, so a new sequence replaces one still running, even on another model.
 */
#include "Classes/component/helper/KRHelper.h"

#include "engine/animation/BoneModel.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

Bone* findBone(const BoneModel* model, const std::string& name) {
    if (model == nullptr) {
        logWarning("Armature can not be nullptr!");
        return nullptr;
    }
    return model->getBone(name);
}

void setDisplayOpacity(const Bone& bone, int opacity) {
    if (Node* display = bone.getDisplay()) {
        display->setOpacity(opacity);
    }
}

}  // namespace

void KRHelper::setBonesBlendFuncAlpha(BoneModel* model) {
    if (model == nullptr) {
        return;
    }
    for (const Ref<Bone>& bone : model->getBones()) {
        for (int index = 0; index < bone->getDisplayCount(); ++index) {
            if (auto* picture = dynamic_cast<Sprite*>(bone->getDisplayAt(index))) {
                picture->setBlend(kBlendPremultiplied);
            }
        }
    }
}

void KRHelper::hideBone(BoneModel* model, const std::string& boneName) {
    if (Bone* bone = findBone(model, boneName)) {
        // Goes first, while getDisplay still answers the display about to be taken away.
        setDisplayOpacity(*bone, 0);
        bone->showDisplay(Bone::kNoDisplay);
    }
}

void KRHelper::showBone(BoneModel* model, const std::string& boneName) {
    if (Bone* bone = findBone(model, boneName)) {
        // A bone that already shows a display keeps it; only an empty one falls back to display 0.
        if (bone->getDisplay() == nullptr) {
            bone->showDisplay(0);
        }
        setDisplayOpacity(*bone, 255);
    }
}

void KRHelper::changeBoneSkin(BoneModel* model, const std::string& boneName,
                              const std::string& imagePath) {
    changeBoneSkin(model, boneName, create<Sprite>(imagePath));
}

void KRHelper::changeBoneSkin(BoneModel* model, const std::string& boneName, Sprite* sprite) {
    Bone* bone =
        check(model != nullptr, "The Armature is nullptr") ? model->getBone(boneName) : nullptr;
    if (bone == nullptr) {
        return;
    }
    bone->showDisplay(0);
    if (sprite == nullptr) {
        return;
    }
    // An existing picture only takes over the sprite's frame; the sprite itself becomes the
    // display only when there is no picture.
    if (Sprite* skin = bone->getPicture()) {
        skin->setSpriteFrame(sprite->getSpriteFrame());
    } else {
        bone->setDisplay(0, sprite);
    }
}

void KRHelper::changeSkinWithScale(BoneModel* model, const std::string& boneName, Node* display,
                                   float factor) {
    if (Bone* bone = findBone(model, boneName)) {
        // A rest position of (10, 20) with factor 0.5 gives (5, 10), and factor 1 gives (0, 0).
        display->setPosition(bone->getRestPose().position * (1 - factor));
        bone->setDisplay(0, display);
        bone->showDisplay(0);
    }
}

bool KRHelper::isTouchInBone(const Bone* /*bone*/, Vec2 /*point*/) {
    return false;
}

void KRHelper::addBoneEvent(Node* node, BoneModel* model, const std::string& boneName,
                            const TouchCallback& callback) {
    const Bone* bone = findBone(model, boneName);
    if (!check(bone != nullptr, "The Bone is nullptr") || bone->getDisplay() == nullptr) {
        return;
    }
    const Node& display = *bone->getDisplay();
    // Read once, so the area stays where the bone is now and does not follow later movement.
    const Affine world = bone->getWorldTransform();
    auto* area = create<Node>();
    area->setName(boneName);
    area->setAnchorPoint(kAnchorCenter);
    area->setContentSize(display.getContentSize());
    area->setPosition(display.toWorld(display.getContentSize().center()));
    // The lengths of the two axis vectors give the scale whatever the rotation: a = 0, b = 2 is
    // still a width scale of 2.
    area->setScale(Vec2(world.a, world.b).length(), Vec2(world.c, world.d).length());
    node->addChild(area);
    addNodeEvent(area, callback);
}

void KRHelper::sequenceAniamtions(BoneModel* model, const std::vector<std::string>& names) {
    KRHelper* self = getInstance();
    // Names from "SequenceEnd" on are dropped: {"a", "b", "SequenceEnd", "c"} queues a and b.
    // Without the marker the whole list is queued.
    self->animationsLeft_.assign(names.begin(), std::ranges::find(names, "SequenceEnd"));
    model->setMovementCallback(
        [self](BoneModel* sender, MovementEvent event, const std::string& name) {
            logInfo("{} = {}, t = {}, size = {}", name, self->currentAnimation_,
                    static_cast<int>(event), self->animationsLeft_.size());
            if (event == MovementEvent::Completed && name == self->currentAnimation_) {
                self->playNextAnimation(*sender);
            }
        });
    self->playNextAnimation(*model);
}

void KRHelper::playNextAnimation(BoneModel& model) {
    if (!animationsLeft_.empty()) {
        // Copied before pop_front destroys it, and set before play, so that the completion event
        // finds the name it is compared with.
        currentAnimation_ = animationsLeft_.front();
        animationsLeft_.pop_front();
        model.play(currentAnimation_);
    }
}
