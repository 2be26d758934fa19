// What the painting logics share: a bone's canvas, painted along every move and cleared by a fade.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"

template <class Base>
class PaintsCanvas : public Base {
public:
    // Null until the logic has found or installed one.
    ScribbleArmatureNode* getCanvas() const { return canvas_; }

    void touchMove(engine::Vec2 previous, engine::Vec2 current) override {
        Base::touchMove(previous, current);
        if (canvas_) {
            canvas_->paint(previous, current);
        }
    }

    void clearResults() override {
        this->results().clear();
        if (canvas_) {
            canvas_->fadeAway(kFadeSeconds);
        }
    }

protected:
    engine::Ref<ScribbleArmatureNode> canvas_;

private:
    static constexpr float kFadeSeconds = 0.3F;
};
