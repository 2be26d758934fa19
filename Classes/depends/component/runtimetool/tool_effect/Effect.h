// How a tool looks as it enters one of its five states. A new effect is made by name each time
// and executed once; what it has to do later, it leaves as actions on the tool's sprites.
// The effects are in DefaultEffects.cpp and its four siblings, written with `EffectSteps`.
#pragma once

#include "engine/base/Object.h"

class Tool;

// The names of an eye-mask tool's two children, and of the tool while it holds that half.
inline constexpr const char* kLeftEyeMask = "LeftEyeMask";
inline constexpr const char* kRightEyeMask = "RightEyeMask";

// Sent with a `LogicData` named "false" when a touch away from the active tool takes it.
inline constexpr const char* kActiveToolTouchEvent = "test";

class Effect : public engine::Object {
public:
    // `useActive`: the touch took the tool because it is the active one, not by hitting it.
    virtual void execute(Tool* tool, bool useActive);
};
