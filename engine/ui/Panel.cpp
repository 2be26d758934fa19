/*
 * Paints a box with its fill first and the picture over it, then the children, clipped if asked.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Pictures.h"

namespace engine {

void Panel::setPicture(const std::string& path, float border) {
    texture_ = loadPicture(path);
    border_ = border;
}

void Panel::draw(Renderer& renderer, const Affine& transform) {
    const Color fill = fill_ * getDisplayedColor();
    // Skips the rectangle when nothing of it would show, as with the default fill.
    if (fill.a > 0) {
        renderer.fillRect(transform, {Vec2(), getContentSize()}, fill);
    }
    drawStretched(renderer, transform, texture_, getContentSize(), border_, getDisplayedColor());
}

void Panel::drawSubtree(Renderer& renderer, const Affine& transform) {
    if (!clips_) {
        Widget::drawSubtree(renderer, transform);
        return;
    }
    // The pop below must match this push, or the clipping would reach nodes drawn later.
    renderer.pushScissor(transform.apply(Rect(Vec2(), getContentSize())));
    Widget::drawSubtree(renderer, transform);
    renderer.popScissor();
}

}  // namespace engine
