/*
 * Maps SDL events to calls of `input()`. Positions become world points, the mouse plays finger 0
 * or, with Ctrl, finger 1, and touch-screen fingers start at 2. `mouseFinger_` is set from press
 * to release and ties motion to the finger that went down; `firstFingerRests_` marks a finger 0
 * whose up is held back until Ctrl is seen released.
 */
#include "engine/platform/DesktopInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

// From shares of the window's width and height, counted from its top left corner.
Vec2 toWorld(float across, float down) {
    const Size world = director().getVisibleSize();
    // The window counts down from its top and the world up from its bottom: a quarter of the way
    // down a world 960 high is y = 720.
    return {across * world.width, (1 - down) * world.height};
}

Vec2 toWorld(int x, int y, Size window) {
    return toWorld(static_cast<float>(x) / window.width, static_cast<float>(y) / window.height);
}

// Real fingers are numbered after the mouse's two.
int fingerOf(const SDL_TouchFingerEvent& event) {
    // An id of 5 becomes finger 7. The mask keeps 24 bits of SDL's wider id, so the sum fits an
    // int.
    return kSecondFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
}

bool isCtrlHeld() {
    return (SDL_GetModState() & KMOD_CTRL) != 0;
}

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = toKey(event.keysym.sym);
    if (key && event.type == SDL_KEYUP) {
        input().keyUp(*key);
    } else if (key && (event.repeat == 0 || key == Key::Backspace)) {
        // Auto-repeat gets through for Backspace alone; holding Enter or Escape gives a single key
        // down.
        input().keyDown(*key);
    }
}

}  // namespace

void DesktopInput::handle(const SDL_Event& event, Size windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pressMouse(toWorld(event.button.x, event.button.y, windowSize));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseFinger_) {
                input().touchMove(*mouseFinger_,
                                  toWorld(event.motion.x, event.motion.y, windowSize));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                releaseMouse();
            }
            break;
        case SDL_FINGERDOWN:
            input().touchDown(fingerOf(event.tfinger), toWorld(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input().touchMove(fingerOf(event.tfinger), toWorld(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            input().touchUp(fingerOf(event.tfinger));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            // Ctrl has no `Key` of its own, so its release is noticed here, after any key event.
            liftRestingFinger();
            break;
        case SDL_TEXTINPUT:
            input().typeText(event.text.text);
            break;
        default:
            break;
    }
}

void DesktopInput::pressMouse(Vec2 point) {
    // Without Ctrl this press takes finger 0, which must not still be resting from before.
    liftRestingFinger();
    mouseFinger_ = isCtrlHeld() ? kSecondFinger : kFirstFinger;
    input().touchDown(*mouseFinger_, point);
}

void DesktopInput::releaseMouse() {
    const std::optional<int> finger = std::exchange(mouseFinger_, std::nullopt);
    if (finger == kFirstFinger && isCtrlHeld()) {
        firstFingerRests_ = true;
    } else if (finger) {
        input().touchUp(*finger);
    }
}

void DesktopInput::liftRestingFinger() {
    // The order of the test matters: while Ctrl is held the exchange does not run and the flag
    // stays set. Otherwise the flag is cleared as it is read, so only one up is sent.
    if (!isCtrlHeld() && std::exchange(firstFingerRests_, false)) {
        input().touchUp(kFirstFinger);
    }
}

}  // namespace engine
