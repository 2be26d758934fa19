// One frame as the file stores it: a rectangle of colour indexes, and how it is to be shown.
#pragma once

#include "Classes/component/extend/gif/Bitmap.h"

#include <optional>

struct ColorMapObject;
struct SavedImage;

namespace gif {

// What becomes of a frame before the next is drawn. Any other number leaves it in place too.
enum class Disposal { Leave = 1, ToBackground = 2, ToPrevious = 3 };

// An index beyond the map reads as 0.
Rgba opaqueColor(const ColorMapObject& map, int index);

class Image {
public:
    explicit Image(const SavedImage& saved);

    // In milliseconds.
    unsigned duration() const;
    Disposal disposal() const { return disposal_; }
    bool isDisposedOf() const;
    bool isTransparent() const { return transparent_; }
    bool covers(const Image& other) const;

    // Both touch only the part of the frame's rectangle that lies on the canvas.
    void fill(Bitmap& canvas, Rgba color) const;
    void draw(Bitmap& canvas, const ColorMapObject* globalMap) const;

private:
    struct Extent {
        int columns;
        int rows;
    };

    Extent extentOn(const Bitmap& canvas) const;

    const SavedImage& saved_;
    Disposal disposal_ = Disposal::Leave;
    bool transparent_ = false;
    std::optional<int> transparentIndex_;
};

}  // namespace gif
