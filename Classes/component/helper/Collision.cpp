/*
 * Finds overlaps by projecting both shapes on a set of axes: convex shapes are apart if their
 * shadows leave a gap on some axis. The polygon tests collect the axes, and overlapOnAll stops at
 * the first gap. The rectangle and point tests do their own arithmetic and need no axes.
 */
#include "Classes/component/helper/Collision.h"

#include "engine/scene/LineNode.h"

#include <algorithm>
#include <limits>

using engine::Vec2;
using koraFramework::Polygon;

namespace {

constexpr float kOutlineRadius = 0.5F;

// A shape's shadow on an axis.
struct Interval {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();
};

Vec2 truncated(Vec2 vector) {
    return {std::trunc(vector.x), std::trunc(vector.y)};
}

Interval project(const Polygon& polygon, Vec2 axis) {
    Interval shadow;
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        const float along = axis.dot(polygon.getVectAt(i));
        shadow = {std::min(shadow.min, along), std::max(shadow.max, along)};
    }
    return shadow;
}

Interval project(const Circle& circle, Vec2 axis) {
    const float along = axis.dot(circle.center);
    // The axis is not of unit length, so the radius must be scaled as the dot product is: on (3,
    // 4) a radius of 2 reaches 10.
    const float reach = circle.radius * axis.length();
    return {along - reach, along + reach};
}

void addEdgeNormals(const Polygon& polygon, std::vector<Vec2>& axes) {
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        // An edge such as (0.6, 0.9) is cut to (0, 0). Every point then projects to 0, so that
        // axis can never show a gap.
        axes.push_back(truncated(polygon.getVectAt(i) - polygon.getVectBefore(i)).perpendicular());
    }
}

template <class Shape>
bool overlapOnAll(const std::vector<Vec2>& axes, const Polygon& polygon, const Shape& other) {
    return std::ranges::all_of(axes, [&](Vec2 axis) {
        const Interval a = project(polygon, axis);
        const Interval b = project(other, axis);
        return b.min <= a.max && a.min <= b.max;
    });
}

}  // namespace

void Polygon::draw(engine::LineNode& lines, engine::Color color) const {
    if (getVecNum() < 2) {
        return;
    }
    for (int i = 0; i < getVecNum(); ++i) {
        lines.addSegment(getVectBefore(i), getVectAt(i), kOutlineRadius, color);
    }
}

bool polygonCollision(const Polygon& a, const Polygon& b) {
    std::vector<Vec2> axes;
    addEdgeNormals(a, axes);
    addEdgeNormals(b, axes);
    return overlapOnAll(axes, a, b);
}

bool polygonCircleCollision(const Polygon& polygon, const Circle& circle) {
    std::vector<Vec2> axes;
    addEdgeNormals(polygon, axes);
    // Near a corner the gap may lie only along the line from the corner to the centre, which the
    // edge normals miss.
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        axes.push_back(truncated(circle.center - polygon.getVectAt(i)));
    }
    return overlapOnAll(axes, polygon, circle);
}

bool rectangleCircleCollision(const Rectangl& rectangle, const Circle& circle) {
    const auto [left, right, top, bottom] = rectangle;
    const auto [center, radius] = circle;
    if (center.x <= left - radius || center.x >= right + radius || center.y <= bottom - radius ||
        center.y >= top + radius) {
        return false;
    }
    // Only a centre past two sides at once needs the corner's distance. For a rectangle from 0 to
    // 10 and a radius of 5, the centre (14, 14) passes the test above, but 16 + 16 exceeds 25.
    const bool beyondCorner =
        (center.x < left || center.x > right) && (center.y < bottom || center.y > top);
    const Vec2 corner(center.x < left ? left : right, center.y > top ? top : bottom);
    const Vec2 toCorner = truncated(corner) - center;
    return !beyondCorner || toCorner.dot(toCorner) <= radius * radius;
}

bool ptInPolygon(Vec2 point, const Polygon& polygon) {
    bool inside = false;
    for (int i = 0; i < polygon.getVecNum(); ++i) {
        const Vec2 from = polygon.getVectBefore(i);
        const Vec2 to = polygon.getVectAt(i);
        // Counts the edges to the right of the point; an odd number means inside. The half-open
        // range counts a corner shared by a rising pair of edges once, and skips level edges,
        // which would divide by zero.
        if (point.y >= std::min(from.y, to.y) && point.y < std::max(from.y, to.y)) {
            const double crossing =
                double{point.y - from.y} * (to.x - from.x) / (to.y - from.y) + from.x;
            inside = inside != (point.x < crossing);
        }
    }
    return inside;
}
