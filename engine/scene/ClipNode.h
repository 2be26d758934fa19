// A node whose children show only where its stencil draws, or, inverted, only where it does not.
// For a plain rectangle, `Renderer::pushScissor` is cheaper.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    bool init(Node* stencil = nullptr);

    // The stencil is placed in this node's space and is not itself seen. It may also be a node
    // that has a parent; one that has none comes on stage with this node.
    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Only stencil pixels with an alpha above this count. At 1, the default, the whole of each
    // picture counts, transparent parts too.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanUp() override;

protected:
    void drawSubtree(Renderer& renderer, const Affine& transform) override;

private:
    bool ownsStencil() const { return stencil_ && stencil_->getParent() == nullptr; }

    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
