/*
 * Shifts each layer against the container's own motion, so that layers seem to move at different
 * speeds. A new position, entering and each tick end in follow(), which adds up the positions
 * along the parent chain and places the layers again once that sum has changed.
 */
#include "engine/ui/ParallaxNode.h"

namespace engine {

void ParallaxNode::Plane::place(Vec2 absolutePosition) const {
    // At a ratio of 0.25 and an absolute position of 100 this adds -75, so the layer has moved 25
    // in all.
    node->setPosition(offset +
                      Vec2((ratio.x - 1) * absolutePosition.x, (ratio.y - 1) * absolutePosition.y));
}

void ParallaxNode::addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    const std::size_t countBefore = getChildren().size();
    addChild(child, localZ);
    if (getChildren().size() > countBefore) {
        // Placed at once, since follow() does nothing until the sum changes.
        planes_.push_back({child, ratio, offset});
        planes_.back().place(getAbsolutePosition());
    }
}

void ParallaxNode::setParallaxEnabled(bool enabled) {
    enabled_ = enabled;
    follow();
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    follow();
}

// Ancestors move without telling, so they are watched on every tick.
void ParallaxNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    follow();
}

void ParallaxNode::update(float /*seconds*/) {
    follow();
}

void ParallaxNode::onChildRemoved(Node& child) {
    // The planes hold plain pointers, so an entry must go with its child.
    std::erase_if(planes_, [&](const Plane& plane) { return plane.node == &child; });
}

Vec2 ParallaxNode::getAbsolutePosition() const {
    Vec2 sum;
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        sum += node->getPosition();
    }
    return sum;
}

void ParallaxNode::follow() {
    const Vec2 position = getAbsolutePosition();
    // While switched off, `followed_` keeps its old value, so switching on again makes the layers
    // catch up.
    if (!enabled_ || position == followed_) {
        return;
    }
    followed_ = position;
    for (const Plane& plane : planes_) {
        plane.place(position);
    }
}

}  // namespace engine
