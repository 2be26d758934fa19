// Before effects run when a touch takes a usable tool, which may yet be tapped or dragged.
#include "Classes/depends/component/runtimetool/tool_effect/EffectSteps.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "engine/input/Events.h"

using namespace engine;

namespace effects {
namespace {

struct BeforeEffect_None : Effect {
    void execute(Tool* /*tool*/, bool /*useActive*/) override {}
};

struct BeforeEffect_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        // The offset is zero, so U ends its two hops of 30 where it began.
        Steps(tool).stop().hide(N).show(S | U).run(U, act::jumpBy(0.5F, {}, 30, 2));
    }
};

struct Before_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).stop().hide(N).show(S | U).raiseAndSway().glideToFinger(0.3F);
    }
};

// Acts just as Before_1 does, but has a name of its own for the tables.
struct Before_2 : Before_1 {};

struct Before_3 : Effect {
    void execute(Tool* tool, bool useActive) override {
        Steps steps(tool);
        steps.stop();
        // N is dimmed only without useActive; an after effect that calls opaque(N), such as
        // After_3, brings it back.
        if (!useActive) {
            steps.opacity(N, 150);
        }
    }
};

struct Before_4 : Effect {
    void execute(Tool* tool, bool useActive) override {
        // Without a current touch nothing counts as missed and no event goes out. It is sent only
        // if useActive is set and an active tool was touched beside itself; the answer travels as
        // text.
        const Touch* touch = tool->getCurrentTouch();
        const bool missed = touch != nullptr && !tool->isTouchTool(touch->getLocation());
        if (useActive && missed && isActive(tool)) {
            events().send(kActiveToolTouchEvent, LogicData{tool, "false"});
        }
    }
};

struct BeforeNext : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        // The opacity is set before S is shown, so it appears dimmed at once.
        Steps(tool).stop().hide(N).opacity(S, 160).show(S);
    }
};

const CreateDynamic kRegistered[] = {
    {"BeforeEffect_None", createRuntime<BeforeEffect_None>},
    {"BeforeEffect_3", createRuntime<BeforeEffect_3>},
    {"Before_1", createRuntime<Before_1>},
    {"Before_2", createRuntime<Before_2>},
    {"Before_3", createRuntime<Before_3>},
    {"Before_4", createRuntime<Before_4>},
    {"BeforeNext", createRuntime<BeforeNext>},
};

}  // namespace
}  // namespace effects
