// After effects put a tool back: when it is released, cancelled, given back or no longer active.
#include "Classes/depends/component/runtimetool/tool_effect/EffectSteps.h"
#include "engine/base/Log.h"

using namespace engine;

namespace effects {
namespace {

// Given to run() as the last step by After_2 and After_6, so the lock they take holds until U is
// back.
void showNormalAndUnlock(Steps& steps) {
    steps.hide(U).show(N).unlock();
}

// S stops swaying, sinks to its rest and gives way to N.
void lowerSelect(Steps steps, const Steps::Later& later) {
    // S takes 0.3 + 0.5 = 0.8 seconds and U 0.3, so the last step hangs on S, the longer one. The
    // lock is the caller's affair: After_1 takes it and unlocks in its last step, After_4 does
    // neither.
    Action* settle = act::sequence(act::rotateTo(0.3F, 0), steps.moveToRest(S, 0.5F), act::hide());
    steps.stop().hide(U).run(S, settle, later).run(U, steps.moveToRest(U, 0.3F));
}

// S stops swaying and sinks onto N, its shadow, which comes back.
Steps lowerOntoShadow(Tool* tool) {
    // The shadow is the slowest: S has landed after 0.4 seconds, while N moves for 0.5 and fades
    // in for 0.9. The steps are returned because the callers differ in their last one, hiding or
    // showing U.
    Steps steps(tool);
    return steps.stop()
        .run(S, act::sequence(act::rotateTo(0.2F, 0), steps.moveToRest(S, 0.2F)))
        .run(U, steps.moveToRest(U, 0.2F))
        .run(N, steps.moveToRest(N, 0.5F))
        .fadeIn(N, 0.9F);
}

struct After_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        lowerSelect(Steps(tool).lock(), [](Steps& later) { later.show(N).unlock(); });
    }
};

struct After_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.lock().stop().run(U, steps.moveToRest(U, 0.5F), showNormalAndUnlock);
    }
};

struct After_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.stop().opaque(N).run(U, steps.moveToRest(U, 0.5F));
    }
};

struct After_4 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        // Leaves the tool as it is while it is still active, so only one that is no longer active
        // sinks back.
        if (!isActive(tool)) {
            lowerSelect(Steps(tool), [](Steps& later) { later.show(N); });
        }
    }
};

struct After_5 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.lock().stop().opaque(N).run(U, steps.putBack(0.5F, 0.3F), &Steps::unlock);
    }
};

struct After_6 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        // Starts like After_5, but ends by swapping U for N, where After_5 only unlocks.
        steps.lock().stop().opaque(N).run(U, steps.putBack(0.5F, 0.3F), showNormalAndUnlock);
    }
};

struct AfterShadow_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.stop().fadeIn(N, 0.3F).run(U, steps.putBack(0.3F, 0.3F), [](Steps& later) {
            // N and S go to their rests before they are shown, so no jump is seen. S is made
            // opaque since an effect such as BeforeNext leaves it at 160.
            later.hide(U).place(N, later.restOf(N)).place(S, later.restOf(S));
            later.show(N | S).opaque(S);
        });
    }
};

struct AfterShadow_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        if (!isActive(tool)) {
            lowerOntoShadow(tool).hide(U);
        }
    }
};

struct AfterShadow_4 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.lock().stop().fadeIn(S, 0.3F).opaque(N).run(U, steps.putBack(0.5F, 0.3F),
                                                          &Steps::unlock);
    }
};

struct AfterShadow_5 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        if (!isActive(tool)) {
            lowerOntoShadow(tool).show(U);
        }
    }
};

struct AfterShadow_4_Ext : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        // The lock lasts until both parts are done, the return and the scaling to 1.
        Action* back = act::together(steps.putBack(0.2F, 0.2F), act::scaleTo(0.2F, 1));
        steps.lock().stop().fadeIn(S, 0.3F).opaque(N).run(U, back, &Steps::unlock);
    }
};

struct AfterNext : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        // Undoes BeforeNext, which hides N and shows S at an opacity of 160.
        Steps(tool).stop().opaque(N | S).show(N).hide(S).pulse(25, 0.85F);
    }
};

struct After_Shower : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        // N is made clear before it is shown, or it would stand there in full until its fade
        // starts at 0.4 seconds. The fade overlaps the last 0.1 seconds of U's way.
        steps.stop().opacity(N, 0).show(N);
        steps.run(U, steps.moveToRest(U, 0.5F), [](Steps& later) { later.hide(U).show(N | S); });
        steps.run(N, act::sequence(act::delay(0.4F), act::fadeIn(0.5F)));
    }
};

// A mask that was not left on an eye drops away and shows on the tool again.
struct AfterEyeMask_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        const Sprite* held = tool->getUseSprite();
        if (held->getOpacity() == 0) {
            return;
        }
        // The mask is the child that bears the tool's own name, so a tool without a name has none
        // to show.
        if (Node* mask =
                tool->getName().empty() ? nullptr : tool->getChildByName(tool->getName())) {
            mask->setVisible(true);
            mask->runAction(act::fadeIn(0.35F));
        }
        logInfo("use sprite pos is {:f}", held->getPositionX());
        // Falls by its own height above 0: from y = 120 it moves by -120 while it fades. It is put
        // back in place only once it has faded out, so the return is not seen.
        Action* drop =
            act::together(act::moveBy(0.35F, {0, -held->getPositionY()}), act::fadeOut(0.35F));
        Steps(tool).run(U, drop, [](Steps& later) { later.place(U, later.restOf(U)); });
    }
};

const CreateDynamic kRegistered[] = {
    {"After_1", createRuntime<After_1>},
    {"After_2", createRuntime<After_2>},
    {"After_3", createRuntime<After_3>},
    {"After_4", createRuntime<After_4>},
    {"After_5", createRuntime<After_5>},
    {"After_6", createRuntime<After_6>},
    {"AfterShadow_1", createRuntime<AfterShadow_1>},
    {"AfterShadow_2", createRuntime<AfterShadow_2>},
    {"AfterShadow_4", createRuntime<AfterShadow_4>},
    {"AfterShadow_5", createRuntime<AfterShadow_5>},
    {"AfterShadow_4_Ext", createRuntime<AfterShadow_4_Ext>},
    {"AfterNext", createRuntime<AfterNext>},
    {"After_Shower", createRuntime<After_Shower>},
    {"AfterEyeMask_1", createRuntime<AfterEyeMask_1>},
};

}  // namespace
}  // namespace effects
