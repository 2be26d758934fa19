// Whether convex polygons, circles and rectangles overlap, and whether a polygon holds a point.
// Directions are cut to whole numbers, so the tests are meant for shapes many points across.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <utility>
#include <vector>

namespace engine {
class LineNode;
}

namespace koraFramework {

// Its outline closes from the last point back to the first.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<engine::Vec2> points) : points_(std::move(points)) {}

    void addVec(engine::Vec2 point) { points_.push_back(point); }
    // Throws std::out_of_range for a point that it does not have.
    engine::Vec2 getVectAt(int index) const { return points_.at(index); }
    int getVecNum() const { return static_cast<int>(points_.size()); }
    // The point before that one along the outline.
    engine::Vec2 getVectBefore(int index) const {
        return getVectAt((index > 0 ? index : getVecNum()) - 1);
    }

    void draw(engine::LineNode& lines, engine::Color color = engine::kWhite) const;

private:
    std::vector<engine::Vec2> points_;
};

}  // namespace koraFramework

struct Circle {
    engine::Vec2 center;
    float radius = 0;
};

struct Rectangl {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// In these two, touching counts.
bool polygonCollision(const koraFramework::Polygon& a, const koraFramework::Polygon& b);
bool polygonCircleCollision(const koraFramework::Polygon& polygon, const Circle& circle);
bool rectangleCircleCollision(const Rectangl& rectangle, const Circle& circle);
// A lower edge is inside, an upper one outside.
bool ptInPolygon(engine::Vec2 point, const koraFramework::Polygon& polygon);
