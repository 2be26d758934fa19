/*
 * Prepares, when the finger goes down, the canvas that the strokes paint on. A canvas that the
 * bone already shows is shared; a new one is installed only if there is none, and `canvas_` keeps
 * it for later strokes.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_1.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"

using namespace engine;

namespace {

const CreateDynamic kRegistered[] = {
    {"Logic_1", createRuntime<Logic_1>},
    {"Logic_9", createRuntime<Logic_9>},
};

}  // namespace

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    expectModel();
}

void Logic_1::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    Bone* bone = findBone(bean().boneName);
    if (!canvas_) {
        canvas_ = ScribbleArmatureNode::shownBy(bone);
    }
    if (canvas_) {
        // Another tool may have left the shared canvas set up to erase.
        canvas_->useTarget(bean().targetPath);
        canvas_->setBrushSolid(true, 1);
        canvas_->setBrushAlphaTestValue(0);
        addResult(canvas_);
    } else if (bone != nullptr) {
        canvas_ = ScribbleArmatureNode::install(*getBoneModel(), *bone, bean().targetPath);
    }
    if (canvas_) {
        // Set at each touch, for new and shared canvases alike, since another tool may have
        // changed the brush.
        canvas_->useBrush(bean().brushPath, Scribble::BrushType::Replace);
    }
}

// The stroke is finished by the base class first, and only then are its results cleared.
void Logic_9::touchEnd(Vec2 point) {
    Logic_1::touchEnd(point);
    clearResults();
}
