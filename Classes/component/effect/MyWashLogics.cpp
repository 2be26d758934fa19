/*
 * Enters the foaming and rinsing variations by name, and slows the foam once it is thick.
 */
#include "Classes/component/effect/MyWashLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"

namespace {

constexpr std::size_t kThickFoam = 200;

const CreateDynamic kRegistered[] = {
    {"MyLogic_1", createRuntime<MyLogic_1>},
    {"MyLogic_5", createRuntime<MyLogic_5>},
    {"MyLogic_2", createRuntime<MyLogic_2>},
    {"MyLogic_e4", createRuntime<MyLogic_e4>},
};

}  // namespace

void MyLogic_1::createBubbles(engine::Vec2 point) {
    // Counted before this bubble is added: the one made at 199 brings no rest.
    const bool thick = results().size() >= kThickFoam;
    if (addLather(point) && thick) {
        restBriefly();
    }
}
