// Default effects arrange a tool's sprites when it is registered, and save that as their rest.
#include "Classes/depends/component/runtimetool/tool_effect/EffectSteps.h"

using namespace engine;

namespace effects {
namespace {

// U stands on the tool's bottom edge, with its anchor on the right edge.
Steps standUseAtRightEdge(Tool* tool) {
    // Keeping the anchor's own x as the share cancels the x correction in `align`, so the anchor
    // lands on the edge itself. A 40 x 60 sprite with anchor (0.5, 0.5) on a 100 x 100 tool goes
    // to (100, 30): x stays 100, and y is raised by 60 * 0.5.
    const Vec2 anchor = tool->getUseSprite()->getAnchorPoint();
    return Steps(tool).align(U, {anchor.x, 0}, {1, 0});
}

// Makes one mask from the texture of S, in the centre of the tool and at the z-order of N. The
// name matters: `ClickEyeMask_1` finds its mask by it.
void addEyeMask(Tool* tool, const char* name, bool mirrored) {
    auto* mask = create<Sprite>();
    mask->setTexture(tool->getSelectSprite()->getTexture());
    mask->setName(name);
    mask->setFlippedX(mirrored);
    mask->setLocalZOrder(tool->getNormalSprite()->getLocalZOrder());
    mask->setPosition(tool->getContentSize().center());
    tool->addSlefChild(mask, false);
}

// Keeps the layout as it is. The saved rest is what `hop`, `moveToRest` and `raiseAndSway` read
// later, so an effect that moves sprites has to save after it has placed them.
struct Default_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override { Steps(tool).saveRest(); }
};

struct Default_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        standUseAtRightEdge(tool).show(N | U).hide(S).saveRest();
    }
};

// The bottom left corner of U goes 5 to the right of the tool's bottom right corner: on a tool 100
// wide, to (105, 0).
struct Default_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).show(N | U).hide(S).align(U, {0, 0}, {1, 0}, {5, 0}).saveRest();
    }
};

struct Default_4 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).show(N | U).hide(S).center(U).saveRest();
    }
};

// U is neither shown nor hidden, so it keeps the visibility it had.
struct DefaultShadow_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override { Steps(tool).show(N | S).saveRest(); }
};

// `laySelectOnUse` copies the position that U has at that moment, so it must follow the alignment
// of U and come before the save.
struct DefaultShadow_2 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        standUseAtRightEdge(tool).show(N | S | U).laySelectOnUse().saveRest();
    }
};

struct DefaultShadow_3 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).center(S | U).show(N | S | U).saveRest();
    }
};

// U takes the bare position of S. The two cover each other only as far as their anchors and sizes
// agree.
struct DefaultShadow_4 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).place(U, tool->getSelectSprite()->getPosition()).show(N | S).saveRest();
    }
};

// U hangs from the middle of the tool's top edge. S is laid on it afterwards, since it copies the
// place where U has ended up.
struct DefaultShadow_6 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).show(N | S | U).align(U, kTopCenter, kTopCenter).laySelectOnUse().saveRest();
    }
};

struct DefaultShadow_7 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool)
            .show(N | S | U)
            .align(S, kTopCenter, kTopCenter)
            .align(U, kBottomCenter, kBottomCenter)
            .saveRest();
    }
};

struct DefaultNext : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).show(N).hide(S).pulse(25, 0.85F).saveRest();
    }
};

// A quicker and shallower pulse than that of `DefaultNext`: 2 * (0.25 + 0.45) = 1.4 s a round,
// down to 125.
struct DefaultNext_Ext : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).show(N).hide(S).pulse(125, 0.45F).saveRest();
    }
};

struct Default_Shower : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).center(N | S).show(N | S).hide(U).saveRest();
    }
};

// The pair on the tool is two copies of S, which come and go one at a time.
struct DefaultEyeMask_1 : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        addEyeMask(tool, kLeftEyeMask, false);
        addEyeMask(tool, kRightEyeMask, true);
        // S and U are made transparent, not hidden: their visible flags stay as they were, and a
        // later effect has to raise the opacity to bring them back.
        Steps(tool).opacity(S | U, 0).saveRest();
    }
};

// N is the tube, in front of the wand that stands in it.
struct DefaultLipGross : Effect {
    void execute(Tool* tool, bool /*useActive*/) override {
        Steps(tool).center(S | U).saveRest().show(N | S | U);
        // Drawn from back to front, this gives S, U, N. The gaps leave room for other children in
        // between.
        tool->getSelectSprite()->setLocalZOrder(5);
        tool->getUseSprite()->setLocalZOrder(10);
        tool->getNormalSprite()->setLocalZOrder(15);
    }
};

const CreateDynamic kRegistered[] = {
    {"Default_1", createRuntime<Default_1>},
    {"Default_2", createRuntime<Default_2>},
    {"Default_3", createRuntime<Default_3>},
    {"Default_4", createRuntime<Default_4>},
    {"DefaultShadow_1", createRuntime<DefaultShadow_1>},
    {"DefaultShadow_2", createRuntime<DefaultShadow_2>},
    {"DefaultShadow_3", createRuntime<DefaultShadow_3>},
    {"DefaultShadow_4", createRuntime<DefaultShadow_4>},
    {"DefaultShadow_6", createRuntime<DefaultShadow_6>},
    {"DefaultShadow_7", createRuntime<DefaultShadow_7>},
    {"DefaultNext", createRuntime<DefaultNext>},
    {"DefaultNext_Ext", createRuntime<DefaultNext_Ext>},
    {"Default_Shower", createRuntime<Default_Shower>},
    {"DefaultEyeMask_1", createRuntime<DefaultEyeMask_1>},
    {"DefaultLipGross", createRuntime<DefaultLipGross>},
};

}  // namespace
}  // namespace effects
