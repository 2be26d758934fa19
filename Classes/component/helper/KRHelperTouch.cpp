/*
 * Turns raw touches into callbacks on nodes, and builds the colour layers used as markers and
 * screen locks. The listener calls all end in setNodeEvent, which tests the hit when a touch
 * begins and then reports each later phase to the callback. lockScreen uses the same path with a
 * transparent layer and no callback.
 */
#include "Classes/component/helper/KRHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kLockZ = 65534;

// The bounding box is in the parent's space, so the touch is converted to that space first. A node
// without a parent cannot be hit.
bool isInside(const Node& node, const Touch& touch) {
    const Node* parent = node.getParent();
    return parent != nullptr &&
           node.getBoundingBox().contains(parent->toLocal(touch.getLocation()));
}

Node* lockTarget(Node* node) {
    return node != nullptr ? node : director().getRunningScene();
}

// The rect's origin is taken as the centre, not a corner: origin (100, 100) with size (50, 50)
// covers 75 to 125 on both axes.
void placeByCenter(Node& layer, const Rect& rect) {
    layer.setAnchorIgnoredForPosition(false);
    layer.setAnchorPoint(kAnchorCenter);
    layer.setPosition(rect.origin);
    layer.setContentSize(rect.size);
}

}  // namespace

bool KRHelper::_EventParams::isTouchInSide() const {
    return isInside(*node, *touch);
}

TouchListener* KRHelper::setNodeEvent(Node* node, bool move, const TouchCallback& callback,
                                      bool swallow) {
    if (node == nullptr) {
        return nullptr;
    }
    const auto report = [node, callback](TouchType type, Touch& touch) {
        if (callback) {
            // The parameters point at the touch of this call, so a callback must not keep them for
            // later.
            callback({node, type, &touch});
        }
    };
    TouchHandlers handlers{.swallows = swallow};
    handlers.began = [node, report](Touch& touch) {
        // Visibility counts for the whole chain of parents, so a node on a hidden screen does not
        // react.
        const bool hit = isAncestorsVisible(node) && isInside(*node, touch);
        if (hit) {
            report(TouchType::Began, touch);
        }
        return hit;
    };
    handlers.moved = [node, move, report](Touch& touch) {
        // Moves the node before reporting, so that the callback already sees the new position.
        if (move) {
            node->setPosition(node->getPosition() + touch.getDelta());
        }
        report(TouchType::Moved, touch);
    };
    // Reported wherever the finger is lifted, even off the node. A callback that cares has to ask
    // isTouchInSide.
    handlers.ended = std::bind_front(report, TouchType::Ended);
    handlers.cancelled = std::bind_front(report, TouchType::Cancelled);
    return input().addTouchListener(node, std::move(handlers));
}

TouchListener* KRHelper::addNodeEvent(Node* node, const TouchCallback& callback, bool swallow) {
    return setNodeEvent(node, false, callback, swallow);
}

TouchListener* KRHelper::addNodeMoveEvent(Node* node, const TouchCallback& callback) {
    return setNodeEvent(node, true, callback, true);
}

TouchListener* KRHelper::addCSBEvent(Node* root, const std::string& name,
                                     const TouchCallback& callback) {
    return addNodeEvent(findViewByName(root, name), callback);
}

bool KRHelper::isAncestorsVisible(const Node* node) {
    return node == nullptr || node->isVisibleInTree();
}

void KRHelper::lockScreen(Node* node) {
    Node* target = lockTarget(node);
    // The tag allows one lock for each target. Locking again changes nothing, so a single unlock
    // undoes any number of locks.
    if (target == nullptr || target->getChildByTag(kLockTag) != nullptr) {
        return;
    }
    ColorLayer* lock = createLayerColor({{}, director().getVisibleSize()}, {255, 0, 0, 0});
    // createLayerColor has centred the layer on the origin; the corner anchor makes it cover the
    // visible size from there instead.
    lock->setAnchorPoint({});
    lock->setGlobalZOrder(kLockZ);
    target->addChild(lock, kLockZ, kLockTag);
    addNodeEvent(lock, nullptr);
}

void KRHelper::unlockScreen(Node* node) {
    if (Node* target = lockTarget(node)) {
        target->removeChildByTag(kLockTag);
    }
}

ColorLayer* KRHelper::createLayerColor(const Rect& rect, Color color) {
    auto* layer = create<ColorLayer>(color);
    placeByCenter(*layer, rect);
    return layer;
}

void KRHelper::setLayerColorCenterOfScreen(ColorLayer* layer) {
    placeByCenter(*layer, {director().getVisibleCenter(), director().getVisibleSize()});
}

Rect KRHelper::getNodeRect(const Node* node) {
    // The size is the node's own content size, without its scale, so the rect fits a node drawn
    // unscaled and unrotated. isPointInNode depends on this.
    return {node->toWorld({}), node->getContentSize()};
}

bool KRHelper::isPointInNode(Vec2 worldPoint, const Node* node) {
    return getNodeRect(node).contains(worldPoint);
}

void KRHelper::setPositionBy(Node* node, float dx, float dy) {
    node->setPosition(node->getPosition() + Vec2(dx, dy));
}
