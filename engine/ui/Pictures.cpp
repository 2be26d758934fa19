/*
 * Turns a picture and an area into textured quads for the renderer. The centred and the partial
 * drawing share one quad routine, while the stretched one cuts both area and picture into a grid
 * of three by three and draws the cells one by one.
 */
#include "engine/ui/Pictures.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Where a side is cut into rim, middle and rim.
std::array<float, 4> cutsOf(float length, float border) {
    // The rims never overlap: a length of 10 with a border of 8 is cut at 0, 5, 5 and 10, which
    // leaves no middle.
    const float rim = std::clamp(border, 0.0F, std::max(length, 0.0F) / 2);
    return {0, rim, length - rim, length};
}

}  // namespace

Texture* loadPicture(const std::string& path) {
    return path.empty() ? nullptr : textureCache().load(path);
}

Size sizeOf(const Texture* picture) {
    return picture != nullptr ? picture->getSize() : Size();
}

void drawCentered(Renderer& renderer, const Affine& transform, Texture* picture, Vec2 center,
                  Color tint) {
    // With no picture the size is zero, and drawLeftPart() returns before drawing.
    const Size size = sizeOf(picture);
    drawLeftPart(renderer, transform * Affine::translation(center - size.center()), picture, size,
                 1, tint);
}

void drawStretched(Renderer& renderer, const Affine& transform, Texture* picture, Size size,
                   float border, Color tint) {
    if (picture == nullptr) {
        return;
    }
    const Size own = picture->getSize();
    // At least a pixel is left in the middle, to stretch.
    const float rim = std::min(border, (std::min(own.width, own.height) - 1) / 2);
    // The same rim cuts both the area and the picture, so corners keep their scale unless the area
    // is too small for two rims.
    const auto xs = cutsOf(size.width, rim);
    const auto ys = cutsOf(size.height, rim);
    const auto us = cutsOf(own.width, rim);
    const auto vs = cutsOf(own.height, rim);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows count down from the top of the picture, but the area's y runs upwards. At a
            // height of 100 and a rim of 10, row 0 starts at 90 and row 2 at 0.
            const Rect area(xs[column], size.height - ys[row + 1], xs[column + 1] - xs[column],
                            ys[row + 1] - ys[row]);
            const Rect source(us[column], vs[row], us[column + 1] - us[column],
                              vs[row + 1] - vs[row]);
            if (!area.isEmpty()) {
                renderer.drawQuad({.texture = picture}, transform, area, source, tint);
            }
        }
    }
}

void drawLeftPart(Renderer& renderer, const Affine& transform, Texture* picture, Size size,
                  float share, Color tint) {
    if (picture == nullptr || share <= 0) {
        return;
    }
    const Size own = picture->getSize();
    // Cutting area and picture by one share reveals the picture rather than squeezing it: 0.25 of
    // a width of 200 fills 50.
    renderer.drawQuad({.texture = picture}, transform, {0, 0, size.width * share, size.height},
                      {0, 0, own.width * share, own.height}, tint);
}

}  // namespace engine
