// Reads a GIF file whole with giflib, after making sure that it will fit in memory.
#pragma once

#include <memory>
#include <string>

struct GifFileType;

namespace gif {

// Few enough that their delays add up within an int.
inline constexpr int kMostFrames = 3000;
// giflib keeps every frame as it reads it, a byte a pixel, for as long as the file is open.
inline constexpr long long kBytesPerPixel = 1;
// What a phone can spare for the frames of one file.
inline constexpr long long kMostFrameBytes = 128LL * 1024 * 1024;
// Of all frames together, as their headers claim them.
inline constexpr long long kMostPixels = kMostFrameBytes / kBytesPerPixel;

struct FileCloser {
    void operator()(GifFileType* file) const;
};

using File = std::unique_ptr<GifFileType, FileCloser>;

// Null, after one log line, for a file that is missing, malformed or too large.
File readFile(const std::string& path);

}  // namespace gif
