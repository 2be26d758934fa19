// Eye masks: dragging the tool over a bare eye leaves its use picture there, and tapping the eye
// takes the mask off again. Both report "logic_done" with the eye's bone. `boneName` lists the
// left and the right eye, whose pictures are transparent while they are bare.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic_rect.h"
#include "engine/input/Listener.h"

#include <array>

// A tap on an eye, as a `LogicData` of the eye's bone and the tool last put on it, if any.
inline constexpr const char* kMaskClickEvent = "MaskClickListener";

class EyeTapArea;

class LogicEyeMask_1 : public OperateLogic {
public:
    void dataRefresh() override;
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;

    // The bone of the eye at this point, or `kNoRect`.
    std::string isInRect(engine::Vec2 point) const;

private:
    EyeTapArea* findEye(engine::Vec2 point) const;
    void putOn(EyeTapArea& eye, Tool& tool);
    void maskClicked(const LogicData& tap);

    std::array<engine::Weak<EyeTapArea>, 2> eyes_;
    engine::Subscription taps_;
};
