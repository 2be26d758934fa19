/*
 * Keeps listeners under the name of their event and calls them in turn when it is dispatched. Each
 * handler is wrapped in a Receiver, which reports whether the payload suited it. The lists own
 * nothing: a new listener is held by the release pool and passed at once to a node or a
 * Subscription.
 */
#include "engine/input/Events.h"

#include "engine/base/Log.h"
#include "engine/input/ListenerOrder.h"

namespace engine {

class Events::EventListener : public Listener {
public:
    bool init(Receiver receiver) {
        receiver_ = std::move(receiver);
        return true;
    }

    bool receive(const std::any& payload) const { return receiver_(payload); }

private:
    Receiver receiver_;
};

namespace {

auto ignoringPayload(std::function<void()> handler) {
    return [handler = std::move(handler)](const std::any&) {
        handler();
        return true;
    };
}

}  // namespace

Listener* Events::listen(Node* node, const std::string& name, std::function<void()> handler) {
    return addForNode(node, name, ignoringPayload(std::move(handler)));
}

Subscription Events::listen(const std::string& name, std::function<void()> handler) {
    return subscribe(name, ignoringPayload(std::move(handler)));
}

void Events::removeListeners(const Node& node, const std::string& name) {
    for (const Weak<EventListener>& listener : listeners_[name]) {
        // Dead entries read as null and are passed over.
        if (listener && listener->getNode() == &node) {
            listener->remove();
        }
    }
}

Listener* Events::addForNode(Node* node, const std::string& name, Receiver receiver) {
    Listener* listener = add(name, std::move(receiver));
    listener->belongTo(node);
    return listener;
}

Subscription Events::subscribe(const std::string& name, Receiver receiver) {
    return Subscription(add(name, std::move(receiver)));
}

Listener* Events::add(const std::string& name, Receiver receiver) {
    auto* listener = create<EventListener>(std::move(receiver));
    auto& listeners = listeners_[name];
    forgetDead(listeners);
    listeners.emplace_back(listener);
    return listener;
}

void Events::dispatch(const std::string& name, const std::any& payload) {
    // `find` rather than `[]`, so that sending a name nobody has listened to adds no empty list.
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) {
        return;
    }
    for (const Ref<EventListener>& listener : inAskingOrder(found->second)) {
        // Holds the node during the call, since the handler may drop the last other Ref to it.
        const Ref<Node> node = listener->getNode();
        // Asked right before each call, because an earlier handler may have removed or disabled
        // this listener.
        if (listener->isListening() && !listener->receive(payload)) {
            logError("the event \"{}\" does not carry the type that a listener expects", name);
        }
    }
}

Events& events() {
    static auto* instance = new Events;
    return *instance;
}

}  // namespace engine
