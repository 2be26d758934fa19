// Colours with straight (not premultiplied) alpha: `Color` in bytes, `ColorF` in 0..1.
#pragma once

#include <cstdint>

namespace engine {

// Holds a colour as four bytes, opaque white by default. Arithmetic is done in `int` and handed to
// the constructor, which clamps it, so results cannot wrap round. `ColorF` converts to and from it
// for work in fractions.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    // Each channel is clamped to 0..255.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(toByte(red)), g(toByte(green)), b(toByte(blue)), a(toByte(alpha)) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }
    // Channel by channel, with 255 standing for 1.
    constexpr Color operator*(Color other) const {
        return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
    }

private:
    static constexpr std::uint8_t toByte(int value) {
        if (value < 0) {
            return 0;
        }
        return value > 255 ? 255 : static_cast<std::uint8_t>(value);
    }
    // Adding 127 rounds to the nearest: 200 by 128 is 25727 / 255, so 100. Scaling by 255 changes
    // nothing.
    static constexpr int scale(int value, int by) { return (value * by + 127) / 255; }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr ColorF from(Color color) {
        return {toUnit(color.r), toUnit(color.g), toUnit(color.b), toUnit(color.a)};
    }
    constexpr Color toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    constexpr bool operator==(const ColorF&) const = default;

private:
    static constexpr float toUnit(std::uint8_t value) { return static_cast<float>(value) / 255; }
    // Rounds to the nearest byte by way of half steps: 0.5 gives 255, then 256 / 2 = 128. A byte
    // survives the trip through float even if it lands just low: 77 gives 153 or 154, and both
    // return 77. `Color` clamps values outside 0..1.
    static constexpr int toByte(float value) { return (static_cast<int>(value * 510) + 1) / 2; }
};

}  // namespace engine
