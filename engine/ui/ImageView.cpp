/*
 * Draws a picture stretched over the content size. `setPicture` resets that size to the picture's
 * own, so a custom size must be set afterwards.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Texture.h"
#include "engine/ui/Pictures.h"

namespace engine {

bool ImageView::init(const std::string& path) {
    setPicture(path);
    return true;
}

void ImageView::setPicture(const std::string& path) {
    texture_ = loadPicture(path);
    setContentSize(sizeOf(texture_));
}

void ImageView::draw(Renderer& renderer, const Affine& transform) {
    drawStretched(renderer, transform, texture_, getContentSize(), border_, getDisplayedColor());
}

}  // namespace engine
