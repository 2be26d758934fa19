/*
 * Draws the children through a mask, in a fixed order: `beginMask`, the stencil, `applyMask`, the
 * children, `popMask`. No parent passes stage events to a stencil that has none, so this node
 * forwards enter, exit and clean-up to it.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ClipNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClipNode::setStencil(Node* stencil) {
    // Must come before the assignment, while `stencil_` still names the old one.
    if (isRunning() && ownsStencil() && stencil_->isRunning()) {
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (isRunning() && ownsStencil() && !stencil_->isRunning()) {
        stencil_->onEnter();
    }
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (ownsStencil() && !stencil_->isRunning()) {
        stencil_->onEnter();
    }
}

void ClipNode::onExit() {
    if (ownsStencil() && stencil_->isRunning()) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClipNode::cleanUp() {
    if (ownsStencil()) {
        stencil_->cleanUp();
    }
    Node::cleanUp();
}

void ClipNode::drawSubtree(Renderer& renderer, const Affine& transform) {
    renderer.beginMask(alphaThreshold_);
    if (stencil_) {
        stencil_->visit(renderer, transform);
    }
    renderer.applyMask(inverted_);
    Node::drawSubtree(renderer, transform);
    renderer.popMask();
}

}  // namespace engine
