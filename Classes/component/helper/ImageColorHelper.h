// Recolours pictures in memory.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

class ImageColorHelper {
public:
    // Changes the image in place and answers it; null when it has no pixels to change. The hue is
    // in degrees, the others in percent (-100 to 100). Black pixels, and alpha, stay as they are.
    static engine::Image* imageWithHSB(engine::Image* image, int hue, int saturation,
                                       int brightness);
    // The point is a column and a row, inside the image.
    static engine::Color readImageRGBA(const engine::Image* image, engine::Vec2 point);
};
