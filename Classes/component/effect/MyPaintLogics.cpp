/*
 * Enters the painting variations by name in a table of factories, and defines the steps kept out
 * of the header: changing the look at once, and ending a stroke.
 */
#include "Classes/component/effect/MyPaintLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"

namespace {

const CreateDynamic kRegistered[] = {
    {"MyLogic_e1", createRuntime<MyLogic_e1>},
    {"MyLogic_4", createRuntime<MyLogic_4>},
    {"MyLogic_4_s", createRuntime<MyLogic_4_s>},
    {"MyLogic_4_s_alpha", createRuntime<MyLogic_4_s_alpha>},
    {"MyLogic_6", createRuntime<MyLogic_6>},
    {"MyLogic_11", createRuntime<MyLogic_11>},
};

}  // namespace

void OwnBrushLogic::switchLookAtOnce(long index) {
    // The new index goes to the base class before `retarget` runs.
    Logic_MakeUp::updateIndex(index);
    retarget();
}

void MyLogic_11::touchEnd(engine::Vec2 point) {
    useEraser();
    Logic_11::touchEnd(point);
}
