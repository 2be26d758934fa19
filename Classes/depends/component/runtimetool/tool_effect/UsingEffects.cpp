// Using effects run when a tool's use starts. Most of them bring U to the finger.
#include "Classes/depends/component/runtimetool/tool_effect/EffectSteps.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace effects {
namespace {

// S is the shadow of U, and fades as U leaves.
Steps liftOffShadow(Tool* tool, float fadeSeconds) {
    // The steps are returned unfinished, so that each effect can add its own way of bringing U to
    // the finger.
    return Steps(tool).stop().show(N | U).fadeOut(S, fadeSeconds);
}

// N is the shadow of S, and U takes the place of both.
Steps replaceNormal(Tool* tool, float fadeSeconds) {
    return Steps(tool).stop().show(N | U).fadeOut(N, fadeSeconds).hide(S);
}

// Whether the tool is active already. If so, a touch that hit the tool itself puts it away.
bool carriesOnOrEnds(Tool* tool, bool useActive) {
    // Read before `exitActive`, so the answer tells how things stood on entry. A tool put away
    // here still gives true, which keeps the caller from starting it again in the same use.
    const bool active = isActive(tool);
    if (active && !useActive) {
        ToolManager::getInstance()->exitActive();
    }
    return active;
}

// The tool stays out after the finger lifts; in the tray, S sways above its fading shadow.
Steps becomeActive(Tool* tool) {
    Steps steps(tool);
    steps.stop().show(S | U);
    ToolManager::getInstance()->enterActive(tool);
    // Both targets are counted from the resting places, not from where the parts are now, so
    // repeated use does not add up. From a rest at (10, 20), S goes to (10, 60) and N would go to
    // (10, 15).
    steps.run(S, act::moveTo(0.4F, steps.restOf(S) + Vec2(0, 40))).run(S, Steps::sway(20, 0.5F));
    return steps.run(N, act::moveTo(0.8F, steps.restOf(N) + Vec2(0, -5))).fadeOut(N, 0.6F);
}

// Given in the tool's own coordinates, since U is placed and moved within the tool.
Vec2 windowCenter(const Tool* tool) {
    return tool->toLocal(director().getVisibleCenter());
}

struct Using_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).stop().hide(N | S).show(U).glideToFinger(0.3F);
    }
};

struct Using_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).opaque(N).glideToFinger(0.3F).show(N | U).hide(S);
    }
};

struct Using_3 : Effect {
    // The first use brings the tool out and marks it active. Later uses skip the whole chain, and
    // either leave it as it is or put it away.
    void execute(Tool* tool, bool useActive) override {
        if (!carriesOnOrEnds(tool, useActive)) {
            ToolManager::getInstance()->enterActive(tool);
            Steps(tool).stop().glideToFinger(0.3F).hide(N).show(S | U).raiseAndSway();
        }
    }
};

struct Using_4 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).opaque(N).stop().follow(0.3F, -90);
    }
};

struct Using_5 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).opaque(N).stop().follow(0.3F, -45);
    }
};

// Shows the same parts as `Using_1`, but follows the finger where that one glides to it.
struct Using_6 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).stop().hide(N | S).show(U).follow(0.3F, -45);
    }
};

struct UsingShadow_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        liftOffShadow(tool, 0.15F).follow(0.15F, -45);
    }
};

// The fade of N and the glide of U are both given 0.3 s; change them together to keep them in
// step.
struct UsingShadow_4 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).stop().opaque(U).show(U).hide(S).fadeOut(N, 0.3F).glideToFinger(0.3F);
    }
};

// Passes no time for the way to the finger, unlike the effects that glide or follow. The 0.15 s
// belong to the fade alone.
struct UsingShadow_5 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        liftOffShadow(tool, 0.15F).opaque(U).snapToFinger();
    }
};

struct UsingShadow_6 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        liftOffShadow(tool, 0.3F).follow(0.15F, 45);
    }
};

struct UsingShadow_7 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        replaceNormal(tool, 0.15F).follow(0.15F, -45);
    }
};

struct UsingShadow_8 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        replaceNormal(tool, 0.15F).follow(0.15F, 67);
    }
};

struct UsingShadow_9 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        replaceNormal(tool, 0.3F).follow(0.25F, -120);
    }
};

// Does not ask whether the tool is active, so every use runs the whole start again and puts U back
// in the window's centre.
struct UsingShadow_10 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        becomeActive(tool).place(U, windowCenter(tool));
    }
};

struct UsingShadow_11 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        liftOffShadow(tool, 0.15F).follow(0.15F, -22);
    }
};

struct UsingShadow_12 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        liftOffShadow(tool, 0.15F).opaque(U).follow(0.15F, -90);
    }
};

// Starts like `UsingShadow_10`, but only if the tool is not active yet. While it is, a use with
// `useActive` changes nothing, and one without it puts the tool away.
struct UsingShadow_13 : Effect {
    void execute(Tool* tool, bool useActive) override {
        if (!carriesOnOrEnds(tool, useActive)) {
            becomeActive(tool).place(U, windowCenter(tool));
        }
    }
};

struct UsingShadow_6_Ext : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps = liftOffShadow(tool, 0.2F).follow(0.1F, 45);
        // U grows to 1.3 only under a real touch; a use started without one keeps its size.
        if (tool->getCurrentTouch() != nullptr) {
            steps.run(U, act::scaleTo(0.2F, 1.3F));
        }
    }
};

struct UsingShadow_10_Ext : Effect {
    void execute(Tool* tool, bool useActive) override {
        if (carriesOnOrEnds(tool, useActive)) {
            return;
        }
        // The target lies 200 to the right of the window's centre, in the tool's coordinates.
        Action* arrive = act::moveTo(0.15F, windowCenter(tool) + Vec2(200, 0));
        // The turns add up to nothing, 15 - 30 + 15 = 0, so U ends each round at the angle it
        // began with, and repeating cannot make it drift. A round takes 0.6 s.
        Action* shake = act::sequence(act::rotateBy(0.15F, 15), act::rotateBy(0.3F, -30),
                                      act::rotateBy(0.15F, 15));
        // In sequence, the shaking waits for the arrival: 0.15 s of travel and two rounds of 0.6 s
        // make 1.35 s.
        becomeActive(tool).run(U, act::sequence(arrive, act::repeat(shake, 2)));
    }
};

struct Using_Painting : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        // An active tool is left just as it is. Unlike `carriesOnOrEnds`, this never puts it away.
        if (isActive(tool)) {
            return;
        }
        Steps(tool).stop().show(N | U).follow(0.15F, -45);
    }
};

struct Using_Blusher : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        liftOffShadow(tool, 0.15F).follow(0.15F, 10);
    }
};

// Takes the mask on the side that the finger is on, unless that one is on an eye already.
struct UsingEyeMask_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        const Touch* touch = tool->getCurrentTouch();
        // The side is chosen by the finger, so a use without a touch has nothing to go by and does
        // nothing.
        if (touch == nullptr) {
            return;
        }
        // The touch is brought into the tool's coordinates to be compared with its width. The
        // middle counts as right: in a tool 200 wide, 100 is right and 99 is left.
        const bool right =
            tool->toLocal(touch->getLocation()).x >= tool->getContentSize().width / 2;
        // The tool takes the name of the chosen side, and the child of that same name is the mask.
        // The name changes even if the mask then turns out to be gone.
        tool->setName(right ? kRightEyeMask : kLeftEyeMask);
        Node* mask = tool->getChildByName(tool->getName());
        // Opacity 0 marks a mask as taken. It is set below, so another use on that side does
        // nothing until the mask has been made visible again.
        if (mask != nullptr && mask->getOpacity() != 0) {
            // It, or the one before it, may still be on its way back.
            mask->stopAllActions();
            // A move that was cut short would leave the mask partway, so it is put back in the
            // centre before it is hidden.
            mask->setPosition(tool->getContentSize().center());
            mask->setOpacity(0);
            Steps(tool).stop().show(U).opaque(U).snapToFinger();
        }
    }
};

struct UsingLipGross : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        // The second value changes its sign with the presence of a touch: 135 under a finger, -135
        // for a use started without one.
        liftOffShadow(tool, 0.15F).follow(0.15F, tool->getCurrentTouch() != nullptr ? 135 : -135);
    }
};

// The strings are what the effects are registered under. Renaming a struct does not change its
// string, and a new effect needs a line of its own here.
const CreateDynamic kRegistered[] = {
    {"Using_1", createRuntime<Using_1>},
    {"Using_2", createRuntime<Using_2>},
    {"Using_3", createRuntime<Using_3>},
    {"Using_4", createRuntime<Using_4>},
    {"Using_5", createRuntime<Using_5>},
    {"Using_6", createRuntime<Using_6>},
    {"UsingShadow_3", createRuntime<UsingShadow_3>},
    {"UsingShadow_4", createRuntime<UsingShadow_4>},
    {"UsingShadow_5", createRuntime<UsingShadow_5>},
    {"UsingShadow_6", createRuntime<UsingShadow_6>},
    {"UsingShadow_7", createRuntime<UsingShadow_7>},
    {"UsingShadow_8", createRuntime<UsingShadow_8>},
    {"UsingShadow_9", createRuntime<UsingShadow_9>},
    {"UsingShadow_10", createRuntime<UsingShadow_10>},
    {"UsingShadow_11", createRuntime<UsingShadow_11>},
    {"UsingShadow_12", createRuntime<UsingShadow_12>},
    {"UsingShadow_13", createRuntime<UsingShadow_13>},
    {"UsingShadow_6_Ext", createRuntime<UsingShadow_6_Ext>},
    {"UsingShadow_10_Ext", createRuntime<UsingShadow_10_Ext>},
    {"Using_Painting", createRuntime<Using_Painting>},
    {"Using_Blusher", createRuntime<Using_Blusher>},
    {"UsingEyeMask_1", createRuntime<UsingEyeMask_1>},
    {"UsingLipGross", createRuntime<UsingLipGross>},
};

}  // namespace
}  // namespace effects
