// Touches and keys.
//
//     input().addTouchListener(this, {.began = [this](Touch& touch) { return isHit(touch); },
//                                     .ended = [this](Touch&) { pop(); },
//                                     .swallows = true});
//
// Listeners are asked in this order: fixed priorities below 0, nodes from the top of the picture
// down, fixed priorities from 0 up. Neither bounds nor visibility are tested for them.
#pragma once

#include "engine/input/Listener.h"
#include "engine/input/Touch.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Any handler may be left empty.
struct TouchHandlers {
    // True claims the touch: its moves and its end then come to this listener. Empty claims all.
    std::function<bool(Touch&)> began{};
    std::function<void(Touch&)> moved{};
    std::function<void(Touch&)> ended{};
    std::function<void(Touch&)> cancelled{};
    // Whether a claimed touch is kept from the listeners further down; read after `began`.
    bool swallows = false;
};

class TouchListener : public Listener {
public:
    bool init(TouchHandlers handlers);

    bool swallows() const { return handlers_.swallows; }
    void setSwallows(bool swallows) { handlers_.swallows = swallows; }

private:
    friend class Input;
    TouchHandlers handlers_;
};

enum class Key { Back, Backspace, Enter };

struct KeyHandlers {
    std::function<void(Key)> pressed{};
    std::function<void(Key)> released{};
    // UTF-8.
    std::function<void(const std::string&)> typed{};
};

class KeyListener : public Listener {
public:
    bool init(KeyHandlers handlers);

private:
    friend class Input;
    KeyHandlers handlers_;
};

class Input {
public:
    TouchListener* addTouchListener(Node* node, TouchHandlers handlers);
    Subscription addTouchListener(int priority, TouchHandlers handlers);
    KeyListener* addKeyListener(Node* node, KeyHandlers handlers);
    Subscription addKeyListener(int priority, KeyHandlers handlers);

    // The one door for real and scripted input. It is delivered at the start of the next frame,
    // with at most one move for each finger.
    void touchDown(int finger, Vec2 worldPoint);
    void touchMove(int finger, Vec2 worldPoint);
    void touchUp(int finger);
    void touchCancel(int finger);
    void keyDown(Key key);
    void keyUp(Key key);
    void typeText(std::string text);

    // Ends every touch under way, as cancelled.
    void cancelTouches();
    // The nodes that a touch would be offered to now, topmost first.
    std::vector<Node*> getTouchableNodes();

    // Blocking, as under a system dialog, cancels the touches under way and drops new input.
    bool isBlocked() const { return blocked_; }
    void setBlocked(bool blocked);
    // When off, a finger that comes down while another is down is dropped.
    bool isMultiTouch() const { return multiTouch_; }
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }

    // For the director and the platform. A transition blocks input too.
    void deliver();
    void setInTransition(bool inTransition);
    void dropPending() { pending_.clear(); }

private:
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text };
    struct Event {
        Kind kind;
        int finger = 0;
        Vec2 point{};
        Key key = Key::Back;
        std::string text{};
    };
    struct Finger {
        Ref<Touch> touch;
        std::vector<Weak<TouchListener>> claimants;
    };
    using Handler = std::function<void(Touch&)> TouchHandlers::*;

    void deliver(const Event& event);
    void beginTouch(int finger, Vec2 point);
    void moveTouch(int finger, Vec2 point);
    void endTouch(int finger, Handler handler);
    static void tell(const Weak<TouchListener>& claimant, Handler handler, Touch& touch);
    void deliverKey(const Event& event);

    std::vector<Weak<TouchListener>> touchListeners_;
    std::vector<Weak<KeyListener>> keyListeners_;
    std::vector<Event> pending_;
    std::map<int, Finger> fingers_;
    bool blocked_ = false;
    bool inTransition_ = false;
    bool multiTouch_ = true;
};

Input& input();

}  // namespace engine
