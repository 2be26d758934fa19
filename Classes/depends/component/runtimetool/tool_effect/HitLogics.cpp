/*
 * Changes the opacity of the bone whose rect holds the previous point of a move. `Logic_5` and
 * `Logic_6` set it at one stroke, while `Logic_8` counts moves and lowers it in steps.
 */
#include "Classes/depends/component/runtimetool/tool_effect/HitLogics.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/animation/Bone.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;

namespace {

// 255 / 51 = 5, so five steps take an opaque bone to exactly 0.
constexpr int kFadeStep = 51;

const CreateDynamic kRegistered[] = {
    {"Logic_5", createRuntime<Logic_5>},
    {"Logic_6", createRuntime<Logic_6>},
    {"Logic_8", createRuntime<Logic_8>},
};

}  // namespace

void Logic_5::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    setOpacityAt(previous, 255);
    // With its rect gone, the bone is not hit again.
    rects().erase(isInRect(previous));
}

void Logic_6::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    setOpacityAt(previous, 0);
}

void Logic_8::touchMove(Vec2 previous, Vec2 /*current*/) {
    const Bone* bone = findBone(isInRect(previous));
    // Only moves over a bone are counted, because the null test comes first. The count is shared
    // by all bones and lives on from stroke to stroke.
    if (bone == nullptr || ++moves_ < movesAStep_) {
        return;
    }
    moves_ = 0;
    const Ref<Node> display = bone->getDisplay();
    // Once the opacity is below one step, nothing is sent and it cannot go negative.
    if (display && display->getOpacity() >= kFadeStep) {
        send(kLogicDoneEvent, bone->getName());
        burstAt(previous);
        display->setOpacity(display->getOpacity() - kFadeStep);
    }
}

void Logic_8::burstAt(Vec2 point) {
    if (bean().particle.empty() || getNode() == nullptr) {
        return;
    }
    if (auto* burst = create<ParticleSystem>(bean().particle)) {
        burst->setRemovesWhenFinished(true);
        burst->setPosition(point);
        getNode()->addChild(burst);
    }
}
