/*
 * Stores segments and draws them in the order they were added, multiplying by the displayed colour
 * at each draw, so tint changes need no update here.
 */
#include "engine/scene/LineNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void LineNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    segments_.push_back({from, to, radius, color});
}

void LineNode::draw(Renderer& renderer, const Affine& transform) {
    for (const Segment& segment : segments_) {
        renderer.drawSegment(transform, segment.from, segment.to, segment.radius,
                             segment.color * getDisplayedColor());
    }
}

}  // namespace engine
