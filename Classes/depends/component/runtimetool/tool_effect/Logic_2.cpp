/*
 * Covers a bone with a picture and lets the tool wipe it off. `dataRefresh` lays the cover, and a
 * touch switches the brush to erasing and starts a timer. Moves only record the last two points;
 * the timer does the painting, so wiping goes on while the finger rests.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_2.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "engine/animation/BoneModel.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Makes 20 stamps a second, however often the finger moves.
constexpr float kStampInterval = 0.05F;
constexpr float kWipeRate = 0.1F;
// Only the fully opaque part of the brush wipes.
constexpr float kBrushAlphaTest = 0.99F;

const CreateDynamic kRegistered{"Logic_2", createRuntime<Logic_2>};

}  // namespace

void Logic_2::dataRefresh() {
    OperateLogic::dataRefresh();
    const BoneModel* model = expectModel();
    Bone* bone = findBone(bean().boneName);
    // Looked up before the checks below, so a canvas made by another logic can be wiped even
    // without a cover picture.
    canvas_ = ScribbleArmatureNode::shownBy(bone);
    const std::string& cover = bean().targetPath;
    if (bone == nullptr || cover.empty() || textureCache().load(cover) == nullptr) {
        return;
    }
    // Noted before installing, since afterwards `canvas_` no longer tells a new canvas from a
    // shared one.
    const bool isNew = !canvas_;
    if (isNew) {
        canvas_ = ScribbleArmatureNode::install(*model, *bone, cover);
    }
    if (canvas_) {
        canvas_->setArmatureTransform(model->getWorldTransform());
        canvas_->fillWith(cover);
        canvas_->useBrush(bean().brushPath,
                          isNew ? Scribble::BrushType::Replace : Scribble::BrushType::Erase);
    }
}

void Logic_2::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Both points start at the touch, so a tick before the first move paints there and not along
    // the last stroke.
    previous_ = current_ = point;
    if (!canvas_) {
        canvas_ = ScribbleArmatureNode::shownBy(findBone(bean().boneName));
    }
    if (canvas_) {
        startWiping();
    }
    send(kLogicBeginEvent);
}

void Logic_2::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    previous_ = previous;
    current_ = current;
}

void Logic_2::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(kLogicDoneEvent);
}

void Logic_2::startWiping() {
    canvas_->useBrush(bean().brushPath, Scribble::BrushType::Erase);
    canvas_->setBrushSolid(false, kWipeRate);
    canvas_->setBrushAlphaTestValue(kBrushAlphaTest);
    strokeTimers().every("wipe", kStampInterval, [this](float) {
        if (canvas_) {
            canvas_->paint(previous_, current_);
        }
    });
}
