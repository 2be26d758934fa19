// Writes small GIF files byte by byte, so that a test can also write wrong ones.
// Pictures are rows of letters: r, g, b and w are the colours 0 to 3 of the global map.
// A frame too large for that is runs of one letter, which are compressed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The letters of the global map, colour 0 first.
inline constexpr std::string_view kMapLetters = "rgbw";

using Rows = std::vector<std::string>;

// Row after row. The runs may cover less than the frame, as a file cut short does.
struct Runs {
    int width = 0;
    int height = 0;
    std::vector<std::pair<char, std::size_t>> letters;
};

struct MadeFrame {
    Rows rows{};
    int left = 0;
    int top = 0;
    int disposal = 1;
    char transparent = 0;
    std::optional<int> delay = 10;  // In hundredths; without one there is no control block.
    bool interlaced = false;
    std::string localMap{};  // Two or four letters.
    int claimedSide = 0;     // In place of the true width and height.
    Runs runs{};             // In place of the rows, when it has a width.
};

struct MadeGif {
    int width;
    int height;
    std::vector<MadeFrame> frames;
    int background = 3;

    std::string bytes() const;
};
