/*
 * Ties a listener to a node or a Subscription and decides when it may be called.
 */
#include "engine/input/Listener.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void Listener::remove() {
    removed_ = true;
    if (node_) {
        // Detaching may drop the last Ref while this listener's own handler is running, so the
        // pool takes one first.
        keepForFrame(this);
        node_->detach(this);
    }
}

bool Listener::isPresent() const {
    return !removed_ && (!hasNode_ || (node_ && node_->isRunning()));
}

bool Listener::isListening() const {
    return enabled_ && isPresent() && (!hasNode_ || node_->isActive());
}

void Listener::belongTo(Node* node) {
    // Set even for a null node, so that such a listener counts as absent and not as one that needs
    // no node.
    hasNode_ = true;
    node_ = node;
    if (check(node != nullptr, "a listener's node is null")) {
        node->attach(this);
    }
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::reset() {
    if (const Ref<Listener> listener = std::exchange(listener_, nullptr)) {
        listener->remove();
    }
}

}  // namespace engine
