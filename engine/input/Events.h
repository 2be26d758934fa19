// Named events with a typed payload. Sending is synchronous, and may nest.
//
//     events().listen<Score>(this, "scored", [this](const Score& score) { show(score); });
//     events().send("scored", Score{3});
//
// Sender and listener must name exactly the same type; a mismatch is logged and not delivered. A
// listener that names no type hears the event whatever it carries. For who owns a listener, see
// Listener.h; they are told in the order in which touch listeners are asked.
#pragma once

#include "engine/input/Listener.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sent by the engine, without a payload.
inline constexpr const char* kBackgroundEvent = "event_come_to_background";
inline constexpr const char* kForegroundEvent = "event_come_to_foreground";
inline constexpr const char* kQuitEvent = "event_quit";

class Events {
public:
    template <class Payload>
    using Handler = std::type_identity_t<std::function<void(const Payload&)>>;

    Listener* listen(Node* node, const std::string& name, std::function<void()> handler);
    Subscription listen(const std::string& name, std::function<void()> handler);

    template <class Payload>
    Listener* listen(Node* node, const std::string& name, Handler<Payload> handler) {
        return addForNode(node, name, unwrapping<Payload>(std::move(handler)));
    }
    template <class Payload>
    Subscription listen(const std::string& name, Handler<Payload> handler) {
        return subscribe(name, unwrapping<Payload>(std::move(handler)));
    }

    void removeListeners(const Node& node, const std::string& name);

    void send(const std::string& name) { dispatch(name, {}); }
    template <class Payload>
    void send(const std::string& name, const Payload& payload) {
        dispatch(name, &payload);
    }

private:
    class EventListener;
    // Given a pointer to the payload; false if that is not of the type it wants.
    using Receiver = std::function<bool(const std::any&)>;

    template <class Payload>
    static Receiver unwrapping(Handler<Payload> handler) {
        return [handler = std::move(handler)](const std::any& carried) {
            const auto* payload = std::any_cast<const Payload*>(&carried);
            if (payload != nullptr) {
                handler(**payload);
            }
            return payload != nullptr;
        };
    }

    Listener* add(const std::string& name, Receiver receiver);
    Listener* addForNode(Node* node, const std::string& name, Receiver receiver);
    Subscription subscribe(const std::string& name, Receiver receiver);
    void dispatch(const std::string& name, const std::any& payload);

    std::map<std::string, std::vector<Weak<EventListener>>> listeners_;
};

Events& events();

}  // namespace engine
