#include "Classes/component/helper/QMVisibleRect.h"

#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

struct Adaptation {
    Size designSize;
    Size realDesignSize;
    float realDesignScale = 1;
    Vec2 designOffset;
} adaptation;

bool has(BorderType borders, BorderType border) {
    return (static_cast<unsigned>(borders) & static_cast<unsigned>(border)) != 0;
}

// The anchor's distances from a node's lower left corner, and from its upper right one.
struct Reach {
    Vec2 below;
    Vec2 above;
};

Reach reachOf(const Node& node) {
    return {node.getAnchorInPoints(), node.getContentSize().toVec2() - node.getAnchorInPoints()};
}

}  // namespace

void QMVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
    const Size design(designWidth, designHeight);
    const Size frame = director().getFrameSize();
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const Size real = frame / scale;
    adaptation = {design, real, 1 / scale, real.center() - design.center()};
    director().setDesignSize(real);
}

Size QMVisibleRect::getDesignSize() {
    return adaptation.designSize;
}

Size QMVisibleRect::getRealDesignSize() {
    return adaptation.realDesignSize;
}

float QMVisibleRect::getRealDesignScale() {
    return adaptation.realDesignScale;
}

Vec2 QMVisibleRect::getDesignOffset() {
    return adaptation.designOffset;
}

Vec2 QMVisibleRect::getDesignCenter() {
    return adaptation.designSize.center();
}

Vec2 QMVisibleRect::getCenterOfScene() {
    return director().getVisibleCenter();
}

void QMVisibleRect::setPosition(Node* node, Vec2 point, BorderType horizontal,
                                BorderType vertical) {
    using enum BorderType;
    const Size visible = director().getVisibleSize();
    const Reach reach = reachOf(*node);
    if (has(horizontal, DesignArea)) {
        point.x += adaptation.designOffset.x;
    } else if (has(horizontal, Left)) {
        point.x += reach.below.x;
    } else if (has(horizontal, Right)) {
        point.x = visible.width - point.x - reach.above.x;
    }
    if (has(vertical, DesignArea)) {
        point.y += adaptation.designOffset.y;
    } else if (has(vertical, Bottom)) {
        point.y += reach.below.y;
    } else if (has(vertical, Top)) {
        point.y = visible.height - point.y - reach.above.y;
    }
    node->setPosition(point);
}

void QMVisibleRect::setPosition(Node* node, float x, float y, BorderType horizontal,
                                BorderType vertical) {
    setPosition(node, {x, y}, horizontal, vertical);
}

Vec2 QMVisibleRect::getPosition(float x, float y, BorderType horizontal, BorderType vertical) {
    using enum BorderType;
    const Size visible = director().getVisibleSize();
    if (has(horizontal, DesignArea)) {
        x += adaptation.designOffset.x;
    } else if (has(horizontal, Right)) {
        x = visible.width - x;
    }
    if (has(vertical, DesignArea)) {
        y += adaptation.designOffset.y;
    } else if (has(vertical, Top)) {
        y = visible.height - y;
    }
    return {x, y};
}

void QMVisibleRect::getPosition(std::vector<Vec2>& points, BorderType horizontal,
                                BorderType vertical) {
    for (Vec2& point : points) {
        point = getPosition(point.x, point.y, horizontal, vertical);
    }
}

Vec2 QMVisibleRect::getPositionAdapted(Vec2 point, BorderType horizontal, BorderType vertical) {
    using enum BorderType;
    Vec2 shift = adaptation.designOffset;
    if (has(horizontal, Left)) {
        shift.x = 0;
    } else if (has(horizontal, Right)) {
        shift.x *= 2;
    }
    if (has(vertical, Top)) {
        shift.y *= 2;
    } else if (has(vertical, Bottom)) {
        shift.y = 0;
    }
    return point + shift;
}

void QMVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType horizontal,
                                       BorderType vertical) {
    for (Vec2& point : points) {
        point = getPositionAdapted(point, horizontal, vertical);
    }
}

void QMVisibleRect::setPositionAdapted(Node* node, Vec2 point, BorderType horizontal,
                                       BorderType vertical) {
    node->setPosition(getPositionAdapted(point, horizontal, vertical));
}

void QMVisibleRect::setPositionAdapted(Node* node, float x, float y, BorderType horizontal,
                                       BorderType vertical) {
    setPositionAdapted(node, {x, y}, horizontal, vertical);
}

Rect QMVisibleRect::getRectAdapted(const Rect& rect, BorderType horizontal, BorderType vertical) {
    return {getPositionAdapted(rect.origin, horizontal, vertical), rect.size};
}

Rect QMVisibleRect::getRectAdapted(float x, float y, float width, float height,
                                   BorderType horizontal, BorderType vertical) {
    return getRectAdapted({x, y, width, height}, horizontal, vertical);
}

void QMVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType horizontal,
                                   BorderType vertical) {
    for (Rect& rect : rects) {
        rect = getRectAdapted(rect, horizontal, vertical);
    }
}

Rect QMVisibleRect::getMoveRect(const Node* node) {
    const Reach reach = reachOf(*node);
    const Vec2 highest = director().getVisibleSize().toVec2() - reach.above;
    return {reach.below, {highest.x, highest.y}};
}
