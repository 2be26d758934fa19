/*
 * Paints with an erasing brush on several canvases at once. Names wait in `pendingBones_` until
 * their bone shows a canvas, which then moves to `canvases_`; this is tried at each refresh and
 * each touch.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_11.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "engine/base/Log.h"

#include <algorithm>

using namespace engine;

namespace {

const CreateDynamic kRegistered{"Logic_11", createRuntime<Logic_11>};

}  // namespace

// The names are only looked up at the next touch. A later `dataRefresh` puts the listed bones back
// in their place.
void Logic_11::setBoneNames(std::vector<std::string> names) {
    canvases_.clear();
    pendingBones_ = std::move(names);
}

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    if (expectModel() != nullptr) {
        pendingBones_ = getListedBones();
        takeOverCanvases();
    }
}

void Logic_11::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Must come before `useEraser`, so that a canvas found just now gets the erasing brush too.
    takeOverCanvases();
    useEraser();
    send(kLogicBeginEvent);
}

void Logic_11::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    for (ScribbleArmatureNode* canvas : canvases_) {
        canvas->paint(previous, current);
    }
}

void Logic_11::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(kLogicDoneEvent);
}

void Logic_11::useEraser() {
    for (ScribbleArmatureNode* canvas : canvases_) {
        canvas->useBrush(bean().brushPath, Scribble::BrushType::Erase);
        canvas->setBrushSolid(false, 1);
    }
}

// Walks backwards so that erasing is harmless: taking b out of a, b, c returns the place of c, and
// the next decrement leads to a.
void Logic_11::takeOverCanvases() {
    for (auto name = pendingBones_.end(); name != pendingBones_.begin();) {
        --name;
        logInfo("bone name = {}", *name);
        if (ScribbleArmatureNode* canvas = ScribbleArmatureNode::shownBy(findBone(*name))) {
            // Two names may lead to the same canvas; listing it twice would erase it twice with
            // each move.
            if (std::count(canvases_.begin(), canvases_.end(), canvas) == 0) {
                canvases_.emplace_back(canvas);
            }
            name = pendingBones_.erase(name);
        }
    }
}
