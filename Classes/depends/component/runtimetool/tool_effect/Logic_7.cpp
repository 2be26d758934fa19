/*
 * Hands each touch to the base, for its sound and particle, and then sends the matching event with
 * the bean's `boneName`. The base goes first, so by the time the done event is sent the loop has
 * been stopped and the stroke's timers are cancelled.
 */
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

using namespace engine;

namespace {

// Leaves the model alone and reports every step, for the play area to act on.
class Logic_7 : public OperateLogic {
public:
    void touchDown(Vec2 point) override {
        OperateLogic::touchDown(point);
        send(kLogicBeginEvent);
    }

    void touchMove(Vec2 previous, Vec2 current) override {
        OperateLogic::touchMove(previous, current);
        send(kLogicMoveEvent);
    }

    void touchEnd(Vec2 point) override {
        OperateLogic::touchEnd(point);
        send(kLogicDoneEvent);
    }

    void touchClick(Vec2 point) override {
        OperateLogic::touchClick(point);
        send(kLogicClickEvent);
    }
};

const CreateDynamic kRegistered{"Logic_7", createRuntime<Logic_7>};

}  // namespace
