// Who owns a listener. One that is added for a node belongs to that node: it hears only while the
// node is on stage and dies with it, so its handlers may capture the node's `this` (but never a
// Ref to it). Any other is owned by the `Subscription` that adding it gives.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

class Listener : public Object {
public:
    // Null for a listener with a fixed priority.
    Node* getNode() const { return node_; }
    int getPriority() const { return priority_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // For good. Any handler may call it, this listener's own too.
    void remove();
    bool isRemoved() const { return removed_; }
    // Not removed, and on stage if it has a node: enough to hear out a touch that it has claimed.
    bool isPresent() const;
    // Whether it would be asked now.
    bool isListening() const;

    // For the dispatchers.
    void belongTo(Node* node);
    void setPriority(int priority) { priority_ = priority; }

private:
    Weak<Node> node_;
    int priority_ = 0;
    bool hasNode_ = false;
    bool enabled_ = true;
    bool removed_ = false;
};

// Removes its listener when it is destroyed, reset or assigned to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Listener* listener) : listener_(listener) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    explicit operator bool() const { return listener_ != nullptr; }
    // `get<TouchListener>()` reaches the swallow flag.
    template <class T = Listener>
    T* get() const {
        return dynamic_cast<T*>(listener_.get());
    }

private:
    Ref<Listener> listener_;
};

}  // namespace engine
