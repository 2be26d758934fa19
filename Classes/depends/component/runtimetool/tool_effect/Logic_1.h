// Reveals the picture `targetPath` on the bone `boneName`, wherever the tool's brush goes.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/PaintsCanvas.h"

class Logic_1 : public PaintsCanvas<OperateLogic> {
public:
    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
};

// Its paint fades away when the finger lifts.
class Logic_9 : public Logic_1 {
public:
    void touchEnd(engine::Vec2 point) override;
};
