// Pixels in memory: four bytes each (red, green, blue, alpha), in rows from the top.
#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    enum class Alpha { Straight, Premultiplied };
    enum class Channels { Rgba, Rgb };
    static constexpr int kMaxSide = 4096;

    Image() = default;
    // Transparent. A side outside 1..kMaxSide gives an empty image.
    Image(int width, int height, Alpha alpha = Alpha::Straight);

    // A PNG or JPEG asset, with straight alpha; nothing, and a log line, if it cannot be loaded.
    static std::optional<Image> load(const std::string& path);
    // The same for a file that has already been found. Any thread may call it.
    static std::optional<Image> loadFile(const std::string& fullPath);
    // Writes the whole file or none; a failure is logged.
    bool savePng(const std::string& fullPath, Channels channels = Channels::Rgba) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    Alpha alpha() const { return alpha_; }

    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    Color& at(int column, int row) { return pixels_[row * width_ + column]; }
    Color at(int column, int row) const { return pixels_[row * width_ + column]; }

    void convertTo(Alpha alpha);
    void flipRows();

private:
    int width_ = 0;
    int height_ = 0;
    Alpha alpha_ = Alpha::Straight;
    std::vector<Color> pixels_;
};

}  // namespace engine
