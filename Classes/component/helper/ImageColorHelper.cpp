/*
 * Shifts hue, saturation and brightness pixel by pixel in whole numbers. adjusted measures a
 * pixel's extremes once, then turns, saturates and brightens it in that order. The turn puts the
 * same extremes back, so the saturation step can use the same Spread. Greys skip both steps, whose
 * divisions need a range above 0.
 */
#include "Classes/component/helper/ImageColorHelper.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

using Rgb = std::array<int, 3>;

constexpr int kFull = 255;
constexpr int kHalf = 128;
constexpr int kSector = 60;
constexpr int kTurn = 360;

// A colour that is not grey, by its extremes.
struct Spread {
    int min;
    int max;

    int range() const { return max - min; }
    int lightness() const { return (max + min) / 2; }
    // For (200, 100, 50) this is 255 * 150 / 250 = 153, with a lightness of 125.
    int saturation() const { return kFull * range() / std::min(max + min, 2 * kFull - max - min); }
};

int hueOf(const Rgb& color, Spread spread) {
    const auto [r, g, b] = color;
    if (r == spread.max) {
        return (g - b) * kSector / spread.range();
    }
    if (g == spread.max) {
        return 2 * kSector + (b - r) * kSector / spread.range();
    }
    return 4 * kSector + (r - g) * kSector / spread.range();
}

// The channel that lies between the two extremes at this hue.
int middleChannel(int hue, Spread spread) {
    const bool falling = hue / kSector % 2 == 1;
    const int along = falling ? kSector - hue % kSector : hue % kSector;
    // The value at full saturation and middle lightness comes first, then is drawn towards 128 and
    // shifted by the lightness. For (200, 100, 50), at hue 20, it goes from 85 to 102 to 100, the
    // channel it started from.
    int middle = (along * kFull + kSector / 2) / kSector;
    middle -= (middle - kHalf) * (kFull - spread.saturation()) / kFull;
    const int lift = spread.lightness() - kHalf;
    middle += lift > 0 ? ((kFull - middle) * lift + kHalf / 2) / kHalf : middle * lift / kHalf;
    return std::clamp(middle, 0, kFull);
}

Rgb turned(const Rgb& color, Spread spread, int degrees) {
    // hueOf can give -60 and the remainder -359, so one added turn would not be enough to make the
    // sum positive.
    const int hue = (hueOf(color, spread) + degrees % kTurn + 2 * kTurn) % kTurn;
    const auto [min, max] = spread;
    const int mid = middleChannel(hue, spread);
    const std::array<Rgb, 6> bySector{{{max, mid, min},
                                       {mid, max, min},
                                       {min, max, mid},
                                       {min, mid, max},
                                       {mid, min, max},
                                       {max, min, mid}}};
    return bySector[hue / kSector];
}

Rgb saturated(Rgb color, Spread spread, int amount) {
    // -255 takes each channel to the lightness, which is grey. When raising, the colour's own
    // saturation limits the divisor: at 153 and an amount of 255 the factor is 170, which takes
    // 200 to 250 and 50 to 0.
    const int factor =
        amount < 0 ? amount : kFull * kFull / std::max(spread.saturation(), kFull - amount) - kFull;
    for (int& channel : color) {
        channel += (channel - spread.lightness()) * factor / kFull;
    }
    return color;
}

int brightened(int channel, int amount, int alpha) {
    // At full alpha, an amount of 51 takes 100 to 131, a fifth of the way to 255; -51 takes it to
    // 80.
    if (amount > 0) {
        return ((kFull - channel) * amount / kFull + channel) * alpha / kFull;
    }
    return channel * amount / kFull + channel;
}

Color adjusted(Color pixel, int hue, int saturation, int brightness) {
    Rgb color{pixel.r, pixel.g, pixel.b};
    const Spread spread{std::ranges::min(color), std::ranges::max(color)};
    if (spread.max == 0) {
        return pixel;
    }
    if (spread.range() > 0 && hue != 0) {
        color = turned(color, spread, hue);
    }
    if (spread.range() > 0 && saturation != 0) {
        color = saturated(color, spread, saturation);
    }
    for (int& channel : color) {
        channel = brightened(channel, brightness, pixel.a);
    }
    return {color[0], color[1], color[2], pixel.a};
}

}  // namespace

Image* ImageColorHelper::imageWithHSB(Image* image, int hue, int saturation, int brightness) {
    // With nothing to change, even a null image is handed back without a warning.
    if (hue == 0 && saturation == 0 && brightness == 0) {
        return image;
    }
    if (image == nullptr || image->isEmpty()) {
        logWarning("Create PixelData error!");
        return nullptr;
    }
    for (Color& pixel : image->pixels()) {
        // The steps count in 255ths, so 20 percent becomes 51.
        pixel = adjusted(pixel, hue, saturation * kFull / 100, brightness * kFull / 100);
    }
    return image;
}

Color ImageColorHelper::readImageRGBA(const Image* image, Vec2 point) {
    return image->at(static_cast<int>(point.x), static_cast<int>(point.y));
}
