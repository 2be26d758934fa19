// Reads a GIF file whole with giflib, after making sure that it will fit in memory.
#pragma once

#include <memory>
#include <string>

struct GifFileType;

namespace gif {

// Few enough that their delays add up within an int.
inline constexpr int kMostFrames = 3000;
// Of all frames together.
inline constexpr long long kMostPixels = 32LL * 1024 * 1024;

struct FileCloser {
    void operator()(GifFileType* file) const;
};

using File = std::unique_ptr<GifFileType, FileCloser>;

// Null, after one log line, for a file that is missing, malformed or too large.
File readFile(const std::string& path);

}  // namespace gif
