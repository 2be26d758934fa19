// Turns a desktop's mouse, touch screen and keyboard into a phone's fingers and keys.
//
// A drag begun with Ctrl held is the second finger. To have both down at once, press Ctrl before
// letting go of the first: it then rests where it is until Ctrl is released.
#pragma once

#include "engine/base/Geometry.h"

#include <optional>

union SDL_Event;

namespace engine {

class DesktopInput {
public:
    // Passes the event on to `input()`, if it is one of input.
    void handle(const SDL_Event& event, Size windowSize);

private:
    void pressMouse(Vec2 point);
    void releaseMouse();
    void liftRestingFinger();

    std::optional<int> mouseFinger_;
    bool firstFingerRests_ = false;
};

}  // namespace engine
