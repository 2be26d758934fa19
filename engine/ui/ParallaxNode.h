// A container whose children move at speeds of their own as it moves.
//
// With P the sum of its position and its ancestors', a layer stands at offset + (ratio - 1) x P.
// While parallax is switched off, the layers stay where they are within it.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class ParallaxNode : public Node {
public:
    void addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset);

    bool isParallaxEnabled() const { return enabled_; }
    void setParallaxEnabled(bool enabled);

    using Node::setPosition;
    void setPosition(Vec2 position) override;
    void onEnter() override;
    void update(float seconds) override;

protected:
    void onChildRemoved(Node& child) override;

private:
    struct Plane {
        Node* node;
        Vec2 ratio;
        Vec2 offset;

        void place(Vec2 absolutePosition) const;
    };

    Vec2 getAbsolutePosition() const;
    void follow();

    std::vector<Plane> planes_;
    Vec2 followed_;
    bool enabled_ = true;
};

}  // namespace engine
