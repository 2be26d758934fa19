#include "tests/game/gif/MadeGif.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kLetters = "rgbw";

std::string byte(std::size_t value) {
    return {static_cast<char>(value)};
}

std::string word(std::size_t value) {
    return byte(value & 0xFFU) + byte(value >> 8U);
}

std::string colorMap(std::string_view letters) {
    std::string map;
    for (const char letter : letters) {
        for (const char channel : {'r', 'g', 'b'}) {
            map += byte(letter == channel || letter == 'w' ? 255 : 0);
        }
    }
    return map;
}

Rows interlace(const Rows& rows) {
    constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kPasses{
        {{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    Rows reordered;
    for (const auto& [first, step] : kPasses) {
        for (std::size_t row = first; row < rows.size(); row += step) {
            reordered.push_back(rows[row]);
        }
    }
    return reordered;
}

// With 7-bit roots and a clear code before each pixel, every code is one byte.
std::string pixelData(const Rows& rows) {
    constexpr std::size_t kClear = 128;
    constexpr std::size_t kEnd = 129;
    std::string data = byte(7);
    for (const std::string& row : rows) {
        for (const char letter : row) {
            data += byte(2) + byte(kClear) + byte(kLetters.find(letter));
        }
    }
    return data + byte(1) + byte(kEnd) + byte(0);
}

std::string controlBlock(const MadeFrame& frame) {
    if (!frame.delay) {
        return {};
    }
    const bool isTransparent = frame.transparent != 0;
    return "\x21\xF9\x04" + byte(frame.disposal * 4 + (isTransparent ? 1 : 0)) +
           word(*frame.delay) + byte(isTransparent ? kLetters.find(frame.transparent) : 0) +
           byte(0);
}

std::string image(const MadeFrame& frame) {
    const std::size_t mapFlags = frame.localMap.empty() ? 0 : 0x80 + frame.localMap.size() / 4;
    const std::string size = frame.claimedSide > 0
                                 ? word(frame.claimedSide) + word(frame.claimedSide)
                                 : word(frame.rows[0].size()) + word(frame.rows.size());
    return "," + word(frame.left) + word(frame.top) + size +
           byte(mapFlags + (frame.interlaced ? 0x40 : 0)) + colorMap(frame.localMap) +
           pixelData(frame.interlaced ? interlace(frame.rows) : frame.rows);
}

}  // namespace

std::string MadeGif::bytes() const {
    std::string file = "GIF89a" + word(width) + word(height) + "\x81" + byte(background) + byte(0) +
                       colorMap(kLetters);
    for (const MadeFrame& frame : frames) {
        file += controlBlock(frame) + image(frame);
    }
    return file + ";";
}
