/*
 * Finds the bone under a point from rectangles gathered in `dataRefresh`. `setOpacityAt` goes from
 * point to name and from name to bone, then changes its display and reports it. The rectangles are
 * not updated when a bone moves; that takes another refresh.
 */
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic_rect.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/animation/BoneModel.h"

using namespace engine;

namespace {

const CreateDynamic kRegistered{"OperateLogic_rect", createRuntime<OperateLogic_rect>};

}  // namespace

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    const BoneModel* model = getBoneModel();
    if (model == nullptr) {
        return;
    }
    rects_.clear();
    for (const Bone* bone : model->getBones()) {
        // Any part of the name will do: "eye" picks both "eye_l" and "left_eye". An empty
        // `boneName` picks every bone.
        if (bone->getName().find(bean().boneName) != std::string::npos) {
            addRect(bone);
        }
    }
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
    for (const auto& [name, rect] : rects_) {
        if (rect.contains(point)) {
            return name;
        }
    }
    return kNoRect;
}

void OperateLogic_rect::addRect(const Bone* bone) {
    if (bone != nullptr && bone->getDisplay() != nullptr) {
        rects_[bone->getName()] = worldRectOf(*bone->getDisplay());
    }
}

void OperateLogic_rect::setOpacityAt(Vec2 point, int opacity) {
    // Off all rectangles the name is `kNoRect`, for which no bone is found, so nothing is changed
    // or sent.
    if (const Bone* bone = findBone(isInRect(point))) {
        if (Node* display = bone->getDisplay()) {
            display->setOpacity(opacity);
        }
        send(kLogicDoneEvent, bone->getName());
    }
}
