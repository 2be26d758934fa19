/*
 * Walks the tree from the root down, comparing each placed node's parent with the size noted at
 * the last pass. The growth becomes a shift, and for stretched sides a new length too.
 */
#include "engine/ui/Placement.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// How much of its parent's growth a node moves by.
float shareOfGrowth(Pin pin, float anchor) {
    switch (pin) {
        case Pin::Start:
            return 0;
        case Pin::Center:
            return 0.5F;
        case Pin::End:
            return 1;
        case Pin::Stretch:
            break;
    }
    // A stretched node grows about its anchor. With an anchor of 0.5 and a growth of 100 it moves
    // by 50, so its low edge stays and its high edge moves by 100.
    return anchor;
}

float stretched(Pin pin, float length, float growth) {
    return pin == Pin::Stretch ? std::max(length + growth, 0.0F) : length;
}

void followParent(Node& node, Placement& placement, Size parentSize) {
    const Vec2 growth = parentSize.toVec2() - placement.parentSize.toVec2();
    // Noted so that another pass at the same size finds no growth and moves nothing.
    placement.parentSize = parentSize;
    const Vec2 anchor = node.getAnchorPoint();
    const Vec2 shift(growth.x * shareOfGrowth(placement.across, anchor.x),
                     growth.y * shareOfGrowth(placement.up, anchor.y));
    // The rest pose takes the same shift as the node, which keeps any distance an animation has
    // put between them.
    placement.position += shift;
    node.setPosition(node.getPosition() + shift);
    const Size size = node.getContentSize();
    node.setContentSize({stretched(placement.across, size.width, growth.x),
                         stretched(placement.up, size.height, growth.y)});
}

}  // namespace

void applyLayout(Node& root) {
    for (const Ref<Node>& child : root.getChildren()) {
        if (auto* placement = child->findAttachment<Placement>()) {
            followParent(*child, *placement, root.getContentSize());
        }
        // Comes after the child's own resize, so its children see the new size within the same
        // pass.
        applyLayout(*child);
    }
}

}  // namespace engine
