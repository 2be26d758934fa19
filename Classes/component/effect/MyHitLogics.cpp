// This game's variations on the logics that work on the bone under the tool.
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_effect/HitLogics.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

class MyLogic_e6 : public Logic_6 {};

// Kinder to small fingers than `Logic_8`: it needs less rubbing, and less aim.
class MyLogic_e8 : public Logic_8 {
public:
    MyLogic_e8() : Logic_8(kMovesAStep) {}

    void dataRefresh() override {
        rects().clear();
        Logic_8::dataRefresh();
        for (auto& [name, rect] : rects()) {
            rect = {rect.minX() - kReach, rect.minY() - kReach, rect.size.width + kGrowth,
                    rect.size.height + kGrowth};
        }
    }

private:
    static constexpr int kMovesAStep = 17;
    // Each rectangle starts this much further left and down, and is this much wider and higher.
    static constexpr float kReach = 20;
    static constexpr float kGrowth = 50;
};

// Reports every move over a bone that `boneName` lists. It has no particle.
class MyLogic_3 : public OperateLogic_rect {
public:
    void dataRefresh() override {
        if (expectModel() == nullptr) {
            return;
        }
        for (const std::string& name : getListedBones()) {
            logInfo("bone name = {}", name);
            addRect(findBone(name));
        }
    }

    void touchMove(Vec2 previous, Vec2 /*current*/) override {
        if (const std::string name = isInRect(previous); name != kNoRect) {
            send(kLogicDoneEvent, name);
        }
    }
};

const CreateDynamic kRegistered[] = {
    {"MyLogic_e6", createRuntime<MyLogic_e6>},
    {"MyLogic_e8", createRuntime<MyLogic_e8>},
    {"MyLogic_3", createRuntime<MyLogic_3>},
};

}  // namespace
