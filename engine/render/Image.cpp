/*
 * Holds a block of pixels, converts it between straight and premultiplied alpha, and flips it.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {
namespace {

Color straightened(Color color) {
    // Divides by alpha, so `convertTo` deals with 0 beforehand. Half of alpha is added to round to
    // nearest: 64 at alpha 128 gives 16384 / 128 = 128.
    const auto undo = [alpha = int{color.a}](int channel) {
        return (channel * 255 + alpha / 2) / alpha;
    };
    return {undo(color.r), undo(color.g), undo(color.b), color.a};
}

}  // namespace

Image::Image(int width, int height, Alpha alpha) : alpha_(alpha) {
    if (std::min(width, height) > 0 && std::max(width, height) <= kMaxSide) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * height, kTransparent);
    }
}

void Image::convertTo(Alpha alpha) {
    if (alpha == alpha_) {
        return;
    }
    alpha_ = alpha;
    for (Color& pixel : pixels_) {
        if (pixel.a == 0) {
            // No colour can be recovered at alpha 0, and opaque pixels are the same in both forms.
            pixel = kTransparent;
        } else if (pixel.a != 255) {
            pixel = alpha == Alpha::Premultiplied ? pixel.premultiplied() : straightened(pixel);
        }
    }
}

void Image::flipRows() {
    // With an odd height the middle row stays where it is.
    for (int row = 0; row < height_ / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + width_, &at(0, height_ - 1 - row));
    }
}

}  // namespace engine
