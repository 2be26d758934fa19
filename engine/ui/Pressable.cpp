/*
 * Picks the picture for the current state and animates the squeeze. A change of the pressed state
 * starts a timer, which moves `squeezed_` between 0 and 1 and stops itself on arrival. Drawing
 * turns that value into a zoom about the centre, for the widget and its children alike.
 */
#include "engine/ui/Pressable.h"

#include "engine/render/Texture.h"
#include "engine/ui/Pictures.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kSqueezeTimer = "squeeze";
constexpr float kSqueezeSeconds = 0.06F;

}  // namespace

bool Pressable::init(const std::string& normal, const std::string& pressed,
                     const std::string& disabled) {
    setPictures(normal, pressed, disabled);
    setTouchEnabled(true);
    return true;
}

void Pressable::setPictures(const std::string& normal, const std::string& pressed,
                            const std::string& disabled) {
    setNormalPicture(normal);
    pressedTexture_ = loadPicture(pressed);
    disabledTexture_ = loadPicture(disabled);
}

void Pressable::setNormalPicture(const std::string& path) {
    normalTexture_ = loadPicture(path);
    // Without a picture the widget keeps the size it had.
    if (normalTexture_) {
        setContentSize(normalTexture_->getSize());
    }
}

Texture* Pressable::getShownTexture() const {
    // Disabled is asked first, so it wins over pressed; either falls back to the normal picture.
    if (!isEnabled() && disabledTexture_) {
        return disabledTexture_;
    }
    return isPressed() && pressedTexture_ ? pressedTexture_ : normalTexture_;
}

void Pressable::onExit() {
    Widget::onExit();
    // A widget taken away while held must not come back half squeezed.
    squeezed_ = 0;
}

void Pressable::onPressedChanged() {
    // Press and release start the same timer, as squeeze() looks up its goal on each run.
    schedule(kSqueezeTimer, 0, [this](float seconds) { squeeze(seconds); });
}

void Pressable::draw(Renderer& renderer, const Affine& transform) {
    drawCentered(renderer, transform, getShownTexture(), getContentSize().center(),
                 getDisplayedColor());
}

void Pressable::drawSubtree(Renderer& renderer, const Affine& transform) {
    const float zoom = std::lerp(1.0F, pressedZoom_, squeezed_);
    // Keeps the centre still: at a width of 100 and a zoom of 0.92 the shift is 4, so the drawing
    // spans 4 to 96.
    const Vec2 shift = getContentSize().center() * (1 - zoom);
    Widget::drawSubtree(renderer,
                        transform * Affine::translation(shift) * Affine::scaling(zoom, zoom));
}

void Pressable::squeeze(float seconds) {
    const float goal = isPressed() ? 1 : 0;
    const float step = seconds / kSqueezeSeconds;
    // Steps towards the goal without passing it. From 0.9 with a step of 0.25 the clamp returns
    // the goal of 1 itself, which is why the exact comparison below can be relied on.
    squeezed_ = std::clamp(goal, squeezed_ - step, squeezed_ + step);
    if (squeezed_ == goal) {
        unschedule(kSqueezeTimer);
    }
}

}  // namespace engine
