/*
 * Helps to find coordinates and scales while the program runs, by putting touchable markers on
 * nodes and logging the result when a touch ends. Each call does nothing unless the shared
 * KRHelper is in debug mode.
 */
#include "Classes/component/helper/KRHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color kMarkerColor{255, 255, 0, 160};
constexpr int kMarkerZ = 65534;
constexpr Size kEnterSquare{100, 100};
constexpr Size kScaleSquare{50, 50};
constexpr Vec2 kScaleSquareOffset{35, 0};

// Passes on only the end of a touch, so a drag logs once, at its final place. An empty function is
// allowed.
KRHelper::TouchCallback onRelease(const std::function<void()>& function) {
    return [function](const KRHelper::_EventParams& touch) {
        if (touch.isTouchEnded() && function) {
            function();
        }
    };
}

void addTapSquare(Node& parent, const Rect& square, const std::function<void()>& onTap) {
    ColorLayer* marker = KRHelper::createLayerColor(square, kMarkerColor);
    parent.addChild(marker, kMarkerZ);
    KRHelper::addNodeEvent(marker, onRelease(onTap));
}

}  // namespace

void KRHelper::debugRect(const Rect& rect, Node* node) {
    Node* parent = node != nullptr ? node : director().getRunningScene();
    if (!getInstance()->debugMode_ || parent == nullptr) {
        return;
    }
    ColorLayer* marker = createLayerColor(rect, kMarkerColor);
    // createLayerColor centres the layer on the rect's origin. Moving the anchor to the corner
    // makes the origin the lower left corner, so the logged numbers can be pasted back as a rect.
    marker->setAnchorPoint({});
    parent->addChild(marker, kMarkerZ);
    const auto logPlace = [marker] {
        const Rect box = marker->getBoundingBox();
        logInfo("Rect({:.1f}, {:.1f}, {:.1f}, {:.1f});", box.minX(), box.minY(), box.size.width,
                box.size.height);
    };
    addNodeMoveEvent(marker, onRelease(logPlace));
}

void KRHelper::debugEnter(Vec2 point, Node* node, const std::function<void()>& function) {
    if (getInstance()->debugMode_ && node != nullptr) {
        addTapSquare(*node, {point, kEnterSquare}, function);
    }
}

void KRHelper::debugPosition(Node* node, Vec2 origin) {
    if (!getInstance()->debugMode_) {
        return;
    }
    // With the node at (300, 200) and origin (100, 50) this logs Vec2(200.00f, 150.00f). A null
    // node is never read here, because setNodeEvent then adds no listener.
    const auto logPlace = [node, origin] {
        const Vec2 place = node->getPosition() - origin;
        logInfo("Vec2({:.2f}f, {:.2f}f)", place.x, place.y);
    };
    addNodeMoveEvent(node, onRelease(logPlace));
}

void KRHelper::debugScale(Node* node, float step) {
    if (!getInstance()->debugMode_ || node == nullptr) {
        return;
    }
    // The left square takes a step off and the right one adds it. In a node 200 wide their centres
    // lie at x = 65 and x = 135, which leaves a gap of 20 between them.
    for (const float side : {-1.0F, 1.0F}) {
        const Vec2 center = node->getContentSize().center() + kScaleSquareOffset * side;
        addTapSquare(*node, {center, kScaleSquare}, [node, change = step * side] {
            node->setScale(node->getScale() + change);
            logInfo("scaleX:{:f}, scaleY:{:f}", node->getScaleX(), node->getScaleY());
        });
    }
}
