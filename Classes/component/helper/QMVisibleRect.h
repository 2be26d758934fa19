// Fits the fixed design area to the screen, and places things by the screen's borders.
//
// The design area is widened, or made taller, until it has the screen's shape: that is the real
// design size. The fixed area lies centred in it, the design offset away from its corner.
#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Node;
}

// What a coordinate is measured from. Of several bits for one axis, only one counts.
enum class BorderType : unsigned {
    None = 0,
    DesignArea = 1,
    Left = 2,
    Right = 4,
    Top = 8,
    Bottom = 0x10,
};

constexpr BorderType operator|(BorderType a, BorderType b) {
    return static_cast<BorderType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

class QMVisibleRect {
public:
    using Vec2 = engine::Vec2;
    using Rect = engine::Rect;

    static void setupVisibleRect(float designWidth, float designHeight);

    static engine::Size getDesignSize();
    static engine::Size getRealDesignSize();
    // Design units to a pixel.
    static float getRealDesignScale();
    static Vec2 getDesignOffset();
    static Vec2 getDesignCenter();
    static Vec2 getCenterOfScene();

    // Puts the node's edges that far from the given borders.
    static void setPosition(engine::Node* node, Vec2 point, BorderType horizontal,
                            BorderType vertical);
    static void setPosition(engine::Node* node, float x, float y, BorderType horizontal,
                            BorderType vertical);

    // The point that far from the given borders.
    static Vec2 getPosition(float x, float y, BorderType horizontal, BorderType vertical);
    static void getPosition(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical);

    // Carries a point of the fixed area into the real one. It keeps its distance from the given
    // border; without one it stays centred.
    static Vec2 getPositionAdapted(Vec2 point, BorderType horizontal = BorderType::None,
                                   BorderType vertical = BorderType::None);
    static void getPositionAdapted(std::vector<Vec2>& points, BorderType horizontal,
                                   BorderType vertical);
    static void setPositionAdapted(engine::Node* node, Vec2 point,
                                   BorderType horizontal = BorderType::None,
                                   BorderType vertical = BorderType::None);
    static void setPositionAdapted(engine::Node* node, float x, float y, BorderType horizontal,
                                   BorderType vertical);
    static Rect getRectAdapted(const Rect& rect, BorderType horizontal, BorderType vertical);
    static Rect getRectAdapted(float x, float y, float width, float height, BorderType horizontal,
                               BorderType vertical);
    static void getRectAdapted(std::vector<Rect>& rects, BorderType horizontal,
                               BorderType vertical);

    // The positions at which the node is wholly on screen: the origin is the lowest, and the size
    // holds the highest (not an extent).
    static Rect getMoveRect(const engine::Node* node);
};
