/*
 * The longer rectangle and transform operations, worked out from edges and matrix terms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float right = std::min(maxX(), other.maxX());
    const float top = std::min(maxY(), other.maxY());
    // Rectangles spanning x 0 to 10 and 20 to 30 give left 20 and right 10; the width becomes 0,
    // not -10.
    return {left, bottom, std::max(right - left, 0.0F), std::max(top - bottom, 0.0F)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left,
            std::max(maxY(), other.maxY()) - bottom};
}

Affine Affine::rotation(float degrees) {
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    // At 90 degrees this takes (1, 0) to (0, -1), which is clockwise with y upwards.
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    // Follows one corner and the two edges from it; negative parts move the box's origin. A 4 by 2
    // rectangle at the origin, turned by 90 degrees, has edges (0, -4) and (2, 0), so its box is
    // (0, -4, 2, 4).
    const Vec2 across = Vec2(a, b) * rect.size.width;
    const Vec2 up = Vec2(c, d) * rect.size.height;
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Dividing by anything smaller could overflow to infinity.
    if (std::abs(determinant) < std::numeric_limits<float>::min()) {
        // Far away but finite, so that callers' arithmetic stays in range.
        constexpr float kFarAway = -1e9F;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
