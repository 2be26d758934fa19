/*
 * Looks after the pixel buffer that frames are composited into: set a size, allocate, then fill or
 * swap.
 */
#include "Classes/component/extend/gif/Bitmap.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <new>

std::unique_ptr<Bitmap> Bitmap::getDebugBitmap() {
    constexpr std::uint32_t kSide = 64;
    constexpr std::uint32_t kStripeHeight = 20;
    constexpr std::array kStripes{Rgba(255, 255, 0, 0), Rgba(255, 0, 255, 0), Rgba(255, 0, 0, 255)};
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->setSize(kSide, kSide);
    bitmap->allocateBitmap();
    // Allocation can fail, and then there is no row to write to.
    for (std::uint32_t row = 0; row < kSide && bitmap->hasData(); ++row) {
        // Row 60 would give stripe 3, so the last stripe is held at 2 and runs from row 40 to 63.
        std::fill_n(bitmap->getAddr(0, row), kSide, kStripes[std::min(row / kStripeHeight, 2U)]);
    }
    return bitmap;
}

void Bitmap::setSize(std::uint32_t width, std::uint32_t height) {
    if (width != m_width || height != m_hight) {
        resetBitmap();
    }
    m_width = width;
    m_hight = height;
}

void Bitmap::allocateBitmap() {
    if (engine::check(!hasData() && getPixelLenth() > 0,
                      "m_data == NULL && m_width * m_hight > 0")) {
        m_data.reset(new (std::nothrow) Rgba[getPixelLenth()]);
    }
}

void Bitmap::eraseColor(Rgba color) {
    // Opaque colours skip this, as the shift would darken them: 255 * 255 >> 8 is 254.
    if (color.alpha != 255) {
        for (std::uint8_t* channel : {&color.red, &color.green, &color.blue}) {
            *channel = static_cast<std::uint8_t>((*channel * color.alpha) >> 8);
        }
    }
    std::ranges::fill(pixels(), color);
}

void Bitmap::swap(Bitmap* other) {
    // Only the buffer pointers change hands, so no pixel is copied.
    TSwap(m_data, other->m_data);
    TSwap(m_width, other->m_width);
    TSwap(m_hight, other->m_hight);
}
