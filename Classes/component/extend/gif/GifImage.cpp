/*
 * Interprets one frame that giflib has decoded, and paints it onto a canvas. The frame's control
 * block supplies its transparent index, its disposal and its delay, and the constructor reads the
 * first two for the movie to act on. `fill` and `draw` both clip to the canvas through `extentOn`
 * before they write.
 */
#include "Classes/component/extend/gif/GifImage.h"

#include <gif_lib.h>

#include <algorithm>

namespace gif {

namespace {

constexpr int kControlBlockBytes = 4;
constexpr unsigned kShortestDuration = 50;
constexpr unsigned kMsPerDelayUnit = 10;

std::span<const ExtensionBlock> extensionsOf(const SavedImage& saved) {
    return {saved.ExtensionBlocks, static_cast<std::size_t>(saved.ExtensionBlockCount)};
}

}  // namespace

Rgba opaqueColor(const ColorMapObject& map, int index) {
    // An index past the palette falls back to colour 0, such as 20 in a palette of 16.
    const GifColorType& color = map.Colors[index < map.ColorCount ? index : 0];
    return {255, color.Red, color.Green, color.Blue};
}

Image::Image(const SavedImage& saved) : saved_(saved) {
    for (const ExtensionBlock& block : extensionsOf(saved)) {
        if (block.Function != GRAPHICS_EXT_FUNC_CODE || block.ByteCount != kControlBlockBytes) {
            continue;
        }
        // The packed byte has the transparency flag in bit 0 and the disposal in bits 2 to 4: 9
        // means transparent, with disposal 2.
        transparent_ = (block.Bytes[0] & 1) != 0;
        disposal_ = static_cast<Disposal>((block.Bytes[0] >> 2) & 7);
        if (transparent_) {
            transparentIndex_ = block.Bytes[3];
        }
    }
}

unsigned Image::duration() const {
    const auto blocks = extensionsOf(saved_);
    const auto control =
        std::ranges::find(blocks, GRAPHICS_EXT_FUNC_CODE, &ExtensionBlock::Function);
    if (control == blocks.end() || control->ByteCount < kControlBlockBytes) {
        return kShortestDuration;
    }
    // The delay is stored low byte first, in hundredths of a second: bytes 44 and 1 make 300, or
    // 3000 ms. A delay of 0 to 4 is raised to 50 ms.
    const unsigned delay = control->Bytes[1] | (control->Bytes[2] << 8U);
    return std::max(delay * kMsPerDelayUnit, kShortestDuration);
}

bool Image::isDisposedOf() const {
    return disposal_ == Disposal::ToBackground || disposal_ == Disposal::ToPrevious;
}

bool Image::covers(const Image& other) const {
    const GifImageDesc& outer = saved_.ImageDesc;
    const GifImageDesc& inner = other.saved_.ImageDesc;
    // Shared edges count as covered, so two frames of the same place cover each other.
    return inner.Left >= outer.Left && inner.Left + inner.Width <= outer.Left + outer.Width &&
           inner.Top >= outer.Top && inner.Top + inner.Height <= outer.Top + outer.Height;
}

void Image::fill(Bitmap& canvas, Rgba color) const {
    const GifImageDesc& place = saved_.ImageDesc;
    const auto [columns, rows] = extentOn(canvas);
    for (int row = 0; row < rows; ++row) {
        std::fill_n(canvas.getAddr(place.Left, place.Top + row), columns, color);
    }
}

void Image::draw(Bitmap& canvas, const ColorMapObject* globalMap) const {
    const GifImageDesc& place = saved_.ImageDesc;
    // A frame's own palette takes precedence over the file's.
    const ColorMapObject* map = place.ColorMap != nullptr ? place.ColorMap : globalMap;
    if (map == nullptr || map->ColorCount != 1 << map->BitsPerPixel) {
        return;
    }
    const auto [columns, rows] = extentOn(canvas);
    for (int row = 0; row < rows; ++row) {
        // Rows in the file are as wide as the frame, not as the clipped part: in a frame 100 wide,
        // row 2 starts at 200 even if only 60 columns are drawn.
        const GifByteType* indexes = saved_.RasterBits + std::ptrdiff_t{row} * place.Width;
        Rgba* pixels = canvas.getAddr(place.Left, place.Top + row);
        for (int column = 0; column < columns; ++column) {
            // A transparent pixel is skipped, which leaves the earlier frames showing through.
            if (transparentIndex_ != indexes[column]) {
                pixels[column] = opaqueColor(*map, indexes[column]);
            }
        }
    }
}

// The file stores places as unsigned 16-bit numbers, so only the far edges can stick out.
Image::Extent Image::extentOn(const Bitmap& canvas) const {
    const GifImageDesc& place = saved_.ImageDesc;
    // On a canvas 100 wide, a frame 50 wide at 80 keeps 20 columns. At 120 the result is -20, and
    // nothing is painted.
    const int columns = std::min(place.Width, static_cast<int>(canvas.getWidth()) - place.Left);
    const int rows = std::min(place.Height, static_cast<int>(canvas.getHeight()) - place.Top);
    return columns > 0 && rows > 0 ? Extent{columns, rows} : Extent{0, 0};
}

}  // namespace gif
