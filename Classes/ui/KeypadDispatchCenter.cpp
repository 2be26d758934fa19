/*
 * Turns a release of the back key into a question put to the registered screens. The constructor
 * subscribes to the keys, and a release of Back goes to keyBackClicked, which asks the screens
 * from the newest to the oldest and stops at the first whose handler returns true.
 */
#include "Classes/ui/KeypadDispatchCenter.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kKeyPriority = 1;

// Keys are logged by the codes that the phone builds report; the back key is 6 there.
int phoneKeyCode(Key key) {
    switch (key) {
        case Key::Back:
            return 6;
        case Key::Backspace:
            return 67;
        case Key::Enter:
            return 66;
    }
    return -1;
}

}  // namespace

KeypadDispatchCenter::KeypadDispatchCenter() {
    logInfo("KeypadDispatchCenter");
    const auto pressed = [](Key key) { logInfo("operator() {} onKeyPressed", phoneKeyCode(key)); };
    const auto released = [this](Key key) {
        logInfo("operator() {} onKeyReleased", phoneKeyCode(key));
        if (key == Key::Back) {
            keyBackClicked();
        }
    };
    keys_ = input().addKeyListener(kKeyPriority, {.pressed = pressed, .released = released});
}

void KeypadDispatchCenter::addDelegate(Object* screen) {
    screens_.emplace_back(screen);
}

// Erases the first match only, so a screen that was added twice needs two removals. An unknown
// screen is passed over.
void KeypadDispatchCenter::removeDelegate(Object* screen) {
    if (const auto found = std::find(screens_.begin(), screens_.end(), screen);
        found != screens_.end()) {
        screens_.erase(found);
    }
}

void KeypadDispatchCenter::keyBackClicked() {
    // A copy, since a handler may open or close screens.
    const std::vector<Ref<Object>> innermostFirst(screens_.rbegin(), screens_.rend());
    // The copy holds references, so a screen that an earlier handler removed is still alive here,
    // and is still asked.
    for (Object* screen : innermostFirst) {
        auto* delegate = dynamic_cast<KeypadDelegate*>(screen);
        if (delegate != nullptr && delegate->onBackKeyDown()) {
            return;
        }
    }
}
