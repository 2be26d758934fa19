// A node that draws straight lines, such as an underline.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class LineNode : public Node {
public:
    // With round ends; the line is twice `radius` thick.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void clear() { segments_.clear(); }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;
    };
    std::vector<Segment> segments_;
};

}  // namespace engine
