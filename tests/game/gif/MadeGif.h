// Writes small GIF files byte by byte, so that a test can also write wrong ones.
// Pictures are rows of letters: r, g, b and w are the colours 0 to 3 of the global map.
#pragma once

#include <optional>
#include <string>
#include <vector>

using Rows = std::vector<std::string>;

struct MadeFrame {
    Rows rows;
    int left = 0;
    int top = 0;
    int disposal = 1;
    char transparent = 0;
    std::optional<int> delay = 10;  // In hundredths; without one there is no control block.
    bool interlaced = false;
    std::string localMap{};  // Two or four letters.
    int claimedSide = 0;     // In place of the true width and height.
};

struct MadeGif {
    int width;
    int height;
    std::vector<MadeFrame> frames;
    int background = 3;

    std::string bytes() const;
};
