/*
 * Keeps a bone's displays in step with the bone's transform. The model hands each new transform to
 * moveTo, which passes it on and marks the displays as placed. A display that is set afterwards
 * counts as not placed, and so stays undrawn, until the next moveTo.
 */
#include "engine/animation/Bone.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Affine BonePose::toTransform() const {
    // Scales first, then turns, then shifts: with scale 2, no rotation and position 10, an x of 1
    // goes to 12.
    return Affine::translation(position) * Affine::rotation(rotation) *
           Affine::scaling(scale.x, scale.y);
}

bool Bone::init(std::string name, const BonePose& rest, Node* model) {
    name_ = std::move(name);
    rest_ = rest;
    model_ = model;
    return true;
}

Affine Bone::getWorldTransform() const {
    return model_ ? model_->getWorldTransform() * modelTransform_ : modelTransform_;
}

Sprite* Bone::getPicture() const {
    return dynamic_cast<Sprite*>(getDisplay());
}

Node* Bone::getDisplayAt(int index) const {
    return index >= 0 && index < getDisplayCount() ? displays_[index].node.get() : nullptr;
}

void Bone::setDisplay(int index, Node* display) {
    if (!check(display != nullptr, "a bone's display cannot be null")) {
        return;
    }
    if (Node* old = getDisplayAt(index)) {
        // Like a removed child, it may be replaced from inside one of its own callbacks.
        keepForFrame(old);
        old->setCarrier(nullptr);
        displays_[index] = {display};
    } else {
        // The index asked for is not kept: 7 on a bone with two displays puts the new one at 2.
        displays_.push_back({display});
    }
    if (dynamic_cast<Sprite*>(display) != nullptr) {
        display->setCarrier(model_);
    }
}

void Bone::setBlend(Blend blend) {
    for (const Display& display : displays_) {
        if (auto* picture = dynamic_cast<Sprite*>(display.node.get())) {
            picture->setBlend(blend);
        }
    }
}

void Bone::moveTo(const Affine& modelTransform) {
    modelTransform_ = modelTransform;
    // Hidden displays are moved as well, so that showDisplay can switch to one that is already in
    // place.
    for (Display& display : displays_) {
        display.node->setOuterTransform(modelTransform);
        display.placed = true;
    }
}

Node* Bone::getPlacedDisplay() const {
    // The null check has to come first, since it also proves that `shown_` is a valid index.
    return getDisplay() != nullptr && displays_[shown_].placed ? getDisplay() : nullptr;
}

}  // namespace engine
