// Click effects answer a tap on a usable tool, mostly with a hop.
#include "Classes/depends/component/runtimetool/tool_effect/EffectSteps.h"

using namespace engine;

namespace effects {
namespace {

// Last step of the hops in `ClickShadow_2` and `Click_Painting`: N gets full opacity once more
// when U has landed. It does not run if the tool is stopped in mid-hop.
void restoreNormal(Steps& steps) {
    steps.opaque(N);
}

// U hops on its rest. The lock is taken only in the branch that starts the hop, because the end of
// the hop is what releases it; a hidden U therefore leaves no lock behind.
struct Click_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.stop().opaque(N);
        if (tool->getUseSprite()->isVisible()) {
            steps.lock().run(U, steps.hop(0.5F, 30), &Steps::unlock);
        }
    }
};

// S stands in for N during the hop, and the last step swaps them back before it unlocks. S jumps
// to the rest of U, since `hop` takes its landing point from there.
struct Click_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.lock().stop().opaque(N).hide(N).show(S);
        steps.run(S, steps.hop(0.5F, 30), [](Steps& later) { later.show(N).hide(S).unlock(); });
    }
};

// No hop: it only ends what was running and undoes a fade that was cut short on N.
struct Click_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override { Steps(tool).stop().opaque(N); }
};

struct Click_4 : Click_1 {};

struct ClickShadow_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        // S is the body here and N its shadow. The hop lasts 0.7 s, as long as the two rounds of
        // 0.35 s in `shadowHop`, so both land together.
        steps.stop().opaque(N).show(N | S).run(S, steps.hop(0.7F, 40));
        steps.run(N, Steps::shadowHop(steps.restOf(U)), [](Steps& later) { later.show(N | S); });
    }
};

// Here U is the body and S the shadow, each landing on its own rest. With U hidden nothing moves.
struct ClickShadow_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.stop().opaque(N);
        if (tool->getUseSprite()->isVisible()) {
            steps.run(U, steps.hop(0.7F, 40), restoreNormal)
                .run(S, Steps::shadowHop(steps.restOf(S)));
        }
    }
};

struct ClickShadow_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps steps(tool);
        steps.lock().stop().opaque(N).show(N | S).run(S, steps.hop(0.5F, 30), &Steps::unlock);
    }
};

// A tap on the active tool changes nothing, as the test comes before the first step. Otherwise S
// hops over its shadow N, and U is hidden both before and after the hop.
struct Click_Shower : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        if (isActive(tool)) {
            return;
        }
        Steps steps(tool);
        steps.lock().stop().opaque(N).show(N | S).hide(U);
        steps.run(S, steps.hop(0.7F, 40), [](Steps& later) { later.show(N | S).hide(U).unlock(); });
        steps.run(N, Steps::shadowHop(steps.restOf(U)));
    }
};

struct Click_Painting : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        if (isActive(tool)) {
            return;
        }
        Steps steps(tool);
        steps.stop().opaque(N);
        if (tool->getUseSprite()->isVisible()) {
            steps.run(U, steps.hop(0.5F, 30), restoreNormal);
        }
    }
};

// Only the right mask answers. It is skipped when it is absent, hidden or faded out to 0. The jump
// has no offset, so it ends where the mask started, without needing a saved rest.
struct ClickEyeMask_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Node* mask = tool->getChildByName(kRightEyeMask);
        if (mask != nullptr && mask->isVisible() && mask->getOpacity() != 0) {
            mask->runAction(act::jumpBy(0.5F, {}, 30, 2));
        }
    }
};

const CreateDynamic kRegistered[] = {
    {"Click_1", createRuntime<Click_1>},
    {"Click_2", createRuntime<Click_2>},
    {"Click_3", createRuntime<Click_3>},
    {"Click_4", createRuntime<Click_4>},
    {"ClickShadow_1", createRuntime<ClickShadow_1>},
    {"ClickShadow_2", createRuntime<ClickShadow_2>},
    {"ClickShadow_3", createRuntime<ClickShadow_3>},
    {"Click_Shower", createRuntime<Click_Shower>},
    {"Click_Painting", createRuntime<Click_Painting>},
    {"ClickEyeMask_1", createRuntime<ClickEyeMask_1>},
};

}  // namespace
}  // namespace effects
