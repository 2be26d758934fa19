// The actions, made to be read aloud:
//
//     star->runAction(act::sequence(
//         act::together(act::moveTo(0.5F, counter, ease::backIn), act::fadeOut(0.5F)),
//         act::call([this] { addCoin(); }),
//         act::removeSelf()));
//
// Times are in seconds, angles in degrees clockwise, opacities 0..255. Each function gives an
// action from the release pool. Null actions in a list are left out.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

namespace engine {
class FrameAnimation;
}

namespace engine::act {

// A move or jump by an offset adds to whatever else moves the node meanwhile.
Action* moveTo(float seconds, Vec2 position, Easing easing = {});
Action* moveBy(float seconds, Vec2 offset, Easing easing = {});
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action* scaleTo(float seconds, float scale, Easing easing = {});
Action* scaleTo(float seconds, Vec2 scale, Easing easing = {});
Action* scaleBy(float seconds, float factor, Easing easing = {});
// Takes the shorter way.
Action* rotateTo(float seconds, float degrees, Easing easing = {});
Action* rotateBy(float seconds, float degrees, Easing easing = {});
Action* fadeTo(float seconds, int opacity, Easing easing = {});
// Both start from the opacity that the node has.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
// Leaves the node as visible as it found it, also when stopped.
Action* blink(float seconds, int times);
// On a sprite.
Action* animate(FrameAnimation* animation);
// Calls `apply` with the progress, 0 to 1, on every tick.
Action* tween(float seconds, std::function<void(float)> apply, Easing easing = {});

Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* place(Vec2 position);
// The instant steps that follow it in a sequence still run.
Action* removeSelf();

Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
Action* eased(Action* action, Easing easing);
// Runs the action on another node, for as long as that one lives.
Action* on(Node* target, Action* action);

template <std::convertible_to<Action*>... Steps>
Action* sequence(const Steps&... steps) {
    return sequence(std::vector<Action*>{steps...});
}

template <std::convertible_to<Action*>... Parts>
Action* together(const Parts&... parts) {
    return together(std::vector<Action*>{parts...});
}

// Short for a delay and then a call.
Action* after(float seconds, std::function<void()> function);

}  // namespace engine::act
