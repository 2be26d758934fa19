#include "tests/game/gif/MadeGif.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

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
            data += byte(2) + byte(kClear) + byte(kMapLetters.find(letter));
        }
    }
    return data + byte(1) + byte(kEnd) + byte(0);
}

// Codes of the width that the decoder expects, packed from the lowest bit up into blocks.
class CodeWriter {
public:
    static constexpr std::size_t kRootBits = 2;
    static constexpr std::size_t kClear = 1U << kRootBits;
    static constexpr std::size_t kEnd = kClear + 1;
    static constexpr std::size_t kFirstFree = kClear + 2;
    static constexpr std::size_t kLastCode = 4095;

    void put(std::size_t code) {
        bits_ |= code << bitCount_;
        bitCount_ += width_;
        for (; bitCount_ >= 8; bitCount_ -= 8, bits_ >>= 8U) {
            packed_ += byte(bits_ & 0xFFU);
        }
        // As the decoder does: wider once the codes read since the clear, counted after the
        // roots, the clear and the end, pass a power of two.
        if (kFirstFree + ++read_ > (std::size_t{1} << width_) && width_ < 12) {
            ++width_;
        }
        if (code == kClear) {
            width_ = kRootBits + 1;
            read_ = 0;
        }
    }

    std::string blocks() {
        if (bitCount_ > 0) {
            packed_ += byte(bits_);
        }
        std::string data = byte(kRootBits);
        for (std::size_t start = 0; start < packed_.size(); start += 255) {
            const std::string_view block = std::string_view(packed_).substr(start, 255);
            data += byte(block.size()) + std::string(block);
        }
        return data + byte(0);
    }

private:
    std::string packed_;
    std::size_t bits_ = 0;
    std::size_t bitCount_ = 0;
    std::size_t width_ = kRootBits + 1;
    std::size_t read_ = 0;
};

// Each run starts a table afresh. Its codes then stand for ever longer strings of its letter,
// each the one just sent and one more, so every code but the last adds a pixel to the one before.
void putRun(CodeWriter& out, std::size_t root, std::size_t count) {
    while (count > 0) {
        out.put(CodeWriter::kClear);
        out.put(root);
        --count;
        // The string of length n has the code kFirstFree + n - 2.
        std::size_t length = 1;
        while (count > 0 && CodeWriter::kFirstFree + length - 1 <= CodeWriter::kLastCode) {
            const std::size_t next = std::min(count, length + 1);
            out.put(next == 1 ? root : CodeWriter::kFirstFree + next - 2);
            count -= next;
            length = next;
        }
    }
}

std::string compressedPixelData(const Runs& runs) {
    CodeWriter out;
    for (const auto& [letter, count] : runs.letters) {
        putRun(out, kMapLetters.find(letter), count);
    }
    out.put(CodeWriter::kEnd);
    return out.blocks();
}

std::string controlBlock(const MadeFrame& frame) {
    if (!frame.delay) {
        return {};
    }
    const bool isTransparent = frame.transparent != 0;
    return "\x21\xF9\x04" + byte(frame.disposal * 4 + (isTransparent ? 1 : 0)) +
           word(*frame.delay) + byte(isTransparent ? kMapLetters.find(frame.transparent) : 0) +
           byte(0);
}

std::string frameSize(const MadeFrame& frame) {
    if (frame.claimedSide > 0) {
        return word(frame.claimedSide) + word(frame.claimedSide);
    }
    if (frame.runs.width > 0) {
        return word(frame.runs.width) + word(frame.runs.height);
    }
    return word(frame.rows[0].size()) + word(frame.rows.size());
}

std::string framePixels(const MadeFrame& frame) {
    if (frame.runs.width > 0) {
        return compressedPixelData(frame.runs);
    }
    return pixelData(frame.interlaced ? interlace(frame.rows) : frame.rows);
}

std::string image(const MadeFrame& frame) {
    const std::size_t mapFlags = frame.localMap.empty() ? 0 : 0x80 + frame.localMap.size() / 4;
    return "," + word(frame.left) + word(frame.top) + frameSize(frame) +
           byte(mapFlags + (frame.interlaced ? 0x40 : 0)) + colorMap(frame.localMap) +
           framePixels(frame);
}

}  // namespace

std::string MadeGif::bytes() const {
    std::string file = "GIF89a" + word(width) + word(height) + "\x81" + byte(background) + byte(0) +
                       colorMap(kMapLetters);
    for (const MadeFrame& frame : frames) {
        file += controlBlock(frame) + image(frame);
    }
    return file + ";";
}
