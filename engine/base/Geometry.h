// Points, sizes, rectangles and 2D transforms. y grows upwards; one unit is one point.
// The constructors take any mix of number types.
#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up)
        : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    // A quarter turn anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    float length() const { return std::sqrt(dot(*this)); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    // In radians, anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    // The zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2() ? *this : *this / length(); }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
// Exact at both ends.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

inline constexpr Vec2 kAnchorCenter{0.5F, 0.5F};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto up)
        : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.isEmpty(); }

    // Edges count as inside, in both tests.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return other.maxX() >= minX() && other.minX() <= maxX() && other.maxY() >= minY() &&
               other.minY() <= maxY();
    }
    // Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). `outer * inner` applies `inner` first.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    // Clockwise, as nodes turn.
    static Affine rotation(float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // A transform that flattens the plane has no inverse: it gives points that no rectangle holds.
    Affine inverse() const;

    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
