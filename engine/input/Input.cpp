/*
 * Queues touches and keys as they arrive and hands them to listeners when `deliver` runs. A touch
 * that comes down is offered along the asking order; the listeners that claim it are recorded
 * under its finger, and its moves and its end go to them alone. Keys and text have no claims and
 * are offered to every listener that is listening. Handlers may cancel touches or remove listeners
 * while all this runs, so fingers and listeners are checked again around the calls.
 */
#include "engine/input/Input.h"

#include "engine/input/ListenerOrder.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T* addForNode(std::vector<Weak<T>>& listeners, T* listener, Node* node) {
    listener->belongTo(node);
    listeners.emplace_back(listener);
    return listener;
}

template <class T>
Subscription addWithPriority(std::vector<Weak<T>>& listeners, T* listener, int priority) {
    listener->setPriority(priority);
    listeners.emplace_back(listener);
    return Subscription(listener);
}

}  // namespace

bool TouchListener::init(TouchHandlers handlers) {
    handlers_ = std::move(handlers);
    return true;
}

bool KeyListener::init(KeyHandlers handlers) {
    handlers_ = std::move(handlers);
    return true;
}

TouchListener* Input::addTouchListener(Node* node, TouchHandlers handlers) {
    return addForNode(touchListeners_, create<TouchListener>(std::move(handlers)), node);
}

Subscription Input::addTouchListener(int priority, TouchHandlers handlers) {
    return addWithPriority(touchListeners_, create<TouchListener>(std::move(handlers)), priority);
}

KeyListener* Input::addKeyListener(Node* node, KeyHandlers handlers) {
    return addForNode(keyListeners_, create<KeyListener>(std::move(handlers)), node);
}

Subscription Input::addKeyListener(int priority, KeyHandlers handlers) {
    return addWithPriority(keyListeners_, create<KeyListener>(std::move(handlers)), priority);
}

void Input::touchDown(int finger, Vec2 worldPoint) {
    pending_.push_back({Kind::Down, finger, worldPoint});
}

void Input::touchMove(int finger, Vec2 worldPoint) {
    // Searches back for this finger's latest touch event and overwrites it only if it is a move.
    // Down, move to A, move to B becomes down, move to B; after an up, a move is queued anew.
    const auto last =
        std::find_if(pending_.rbegin(), pending_.rend(), [finger](const Event& event) {
            // The touch kinds come first in `Kind`. Without this test a key or text event, whose
            // `finger` stays 0, would pass for an event of finger 0.
            return event.kind <= Kind::Cancel && event.finger == finger;
        });
    if (last != pending_.rend() && last->kind == Kind::Move) {
        last->point = worldPoint;
    } else {
        pending_.push_back({Kind::Move, finger, worldPoint});
    }
}

void Input::touchUp(int finger) {
    pending_.push_back({Kind::Up, finger});
}

void Input::touchCancel(int finger) {
    pending_.push_back({Kind::Cancel, finger});
}

void Input::keyDown(Key key) {
    pending_.push_back({.kind = Kind::KeyDown, .key = key});
}

void Input::keyUp(Key key) {
    pending_.push_back({.kind = Kind::KeyUp, .key = key});
}

void Input::typeText(std::string text) {
    pending_.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::cancelTouches() {
    // `endTouch` removes the finger before it calls handlers, and these may end further touches,
    // so each round starts again from the first one left.
    while (!fingers_.empty()) {
        endTouch(fingers_.begin()->first, &TouchHandlers::cancelled);
    }
}

std::vector<Node*> Input::getTouchableNodes() {
    std::vector<Node*> nodes;
    for (const TouchListener* listener : inAskingOrder(touchListeners_)) {
        Node* node = listener->getNode();
        // Only neighbours are compared, which lists a node once for several listeners in a row.
        if (node != nullptr && (nodes.empty() || nodes.back() != node)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

void Input::setBlocked(bool blocked) {
    blocked_ = blocked;
    if (blocked) {
        cancelTouches();
    }
}

void Input::setInTransition(bool inTransition) {
    inTransition_ = inTransition;
    if (inTransition) {
        cancelTouches();
    }
}

void Input::deliver() {
    // The queue is taken whole, so input that a handler adds waits for the next call.
    for (const Event& event : std::exchange(pending_, {})) {
        // Asked for each event, since a handler may block input halfway; the rest of the batch is
        // then dropped.
        if (!blocked_ && !inTransition_) {
            deliver(event);
        }
    }
}

void Input::deliver(const Event& event) {
    switch (event.kind) {
        case Kind::Down:
            return beginTouch(event.finger, event.point);
        case Kind::Move:
            return moveTouch(event.finger, event.point);
        case Kind::Up:
            return endTouch(event.finger, &TouchHandlers::ended);
        case Kind::Cancel:
            return endTouch(event.finger, &TouchHandlers::cancelled);
        default:
            return deliverKey(event);
    }
}

void Input::beginTouch(int finger, Vec2 point) {
    // A finger that comes down twice has lost its up on the way.
    endTouch(finger, &TouchHandlers::cancelled);
    if (!multiTouch_ && !fingers_.empty()) {
        return;
    }
    const Ref<Touch> touch = makeRef<Touch>(finger, point);
    // Entered before anyone is asked, so that a `began` handler can cancel the touch and the check
    // below notices.
    fingers_[finger] = {touch, {}};

    for (const Ref<TouchListener>& listener : inAskingOrder(touchListeners_)) {
        if (!listener->isListening()) {
            continue;
        }
        const Ref<Node> node = listener->getNode();
        const bool claims = !listener->handlers_.began || listener->handlers_.began(*touch);
        // A listener becomes a claimant only after it has answered, so `endTouch` cannot have told
        // this one.
        if (!fingers_.contains(finger)) {
            // The handler has cancelled the touch that it was being offered.
            tell(claims ? listener : nullptr, &TouchHandlers::cancelled, *touch);
            return;
        }
        if (claims) {
            fingers_[finger].claimants.emplace_back(listener);
            if (listener->swallows()) {
                return;
            }
        }
    }
}

void Input::moveTouch(int finger, Vec2 point) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end() || found->second.touch->getLocation() == point) {
        return;
    }
    // A copy, because a handler may end the touch and so erase the entry; the copied Ref keeps the
    // Touch alive until the loop is over.
    const Finger moving = found->second;
    moving.touch->moveTo(point);
    for (const Weak<TouchListener>& claimant : moving.claimants) {
        // Once a handler has ended the touch, the remaining claimants have heard of its end and
        // must not get a move after it.
        if (fingers_.contains(finger)) {
            tell(claimant, &TouchHandlers::moved, *moving.touch);
        }
    }
}

void Input::endTouch(int finger, Handler handler) {
    // Extracted before anyone is told, so a handler that cancels all touches does not end this one
    // twice. A finger that is not down, such as one dropped while multi-touch is off, yields
    // nothing.
    if (const auto ended = fingers_.extract(finger)) {
        for (const Weak<TouchListener>& claimant : ended.mapped().claimants) {
            tell(claimant, handler, *ended.mapped().touch);
        }
    }
}

void Input::tell(const Weak<TouchListener>& claimant, Handler handler, Touch& touch) {
    const Ref<TouchListener> listener = claimant.lock();
    // `isPresent` and not `isListening`: a listener disabled after it claimed a touch still hears
    // how that touch ends.
    if (listener && listener->isPresent() && listener->handlers_.*handler) {
        const Ref<Node> node = listener->getNode();
        (listener->handlers_.*handler)(touch);
    }
}

void Input::deliverKey(const Event& event) {
    for (const Ref<KeyListener>& listener : inAskingOrder(keyListeners_)) {
        if (!listener->isListening()) {
            continue;
        }
        // Held for the call, as the handler may drop the last other Ref to the node.
        const Ref<Node> node = listener->getNode();
        const KeyHandlers& handlers = listener->handlers_;
        if (event.kind == Kind::KeyDown && handlers.pressed) {
            handlers.pressed(event.key);
        } else if (event.kind == Kind::KeyUp && handlers.released) {
            handlers.released(event.key);
        } else if (event.kind == Kind::Text && handlers.typed) {
            handlers.typed(event.text);
        }
    }
}

Input& input() {
    static auto* instance = new Input;
    return *instance;
}

}  // namespace engine
