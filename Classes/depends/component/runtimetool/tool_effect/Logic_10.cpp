/*
 * Finds or installs the canvas when the data is refreshed, so that it exists before the first
 * stroke. Each touch then points it at the current look and chooses the brush; without a canvas, a
 * touch does only what the base class does.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_10.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

const CreateDynamic kRegistered[] = {
    {"Logic_MakeUp", createRuntime<Logic_MakeUp>},
    {"Logic_10", createRuntime<Logic_10>},
};

}  // namespace

void Logic_10::dataRefresh() {
    OperateLogic::dataRefresh();
    const BoneModel* model = expectModel();
    if (model == nullptr) {
        return;
    }
    Bone* bone = findBone(bean().boneName);
    if (bone == nullptr) {
        logWarning("逻辑要操作的骨骼不存在：{}", bean().boneName);
        return;
    }
    // A canvas that is already there keeps its paint, target and brush until the next touch.
    canvas_ = ScribbleArmatureNode::shownBy(bone);
    if (canvas_) {
        return;
    }
    canvas_ = ScribbleArmatureNode::install(*model, *bone, getLookPath());
    if (canvas_) {
        prepareNewCanvas();
        canvas_->useBrush(bean().brushPath, Scribble::BrushType::Replace);
    }
}

void Logic_10::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (canvas_) {
        retarget();
        chooseBrush();
        canvas_->setBrushSolid(true, 1);
        addResult(canvas_);
    }
}

// With the folder "makeup", a `targetPath` of "lip" and index 3, this gives "makeup/lip/3.png".
std::string Logic_10::getLookPath() const {
    return fmt::format("{}/{}/{}.png", getLookFolder(), bean().targetPath, getLookIndex());
}

void Logic_10::retarget() {
    if (canvas_) {
        canvas_->useTarget(getLookPath());
    }
}
