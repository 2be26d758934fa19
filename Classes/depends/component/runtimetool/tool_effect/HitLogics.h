// Logics that show, hide or fade the bone under the tool, and report it by "logic_done".
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic_rect.h"

// Shows each bone, and reports it once.
class Logic_5 : public OperateLogic_rect {
public:
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;
};

// Hides each bone, and reports it with every move over it.
class Logic_6 : public OperateLogic_rect {
public:
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;
};

// Rubs a bone away in five steps, each with a burst of the tool's particle, which must end by
// itself.
class Logic_8 : public OperateLogic_rect {
public:
    explicit Logic_8(int movesAStep = 42) : movesAStep_(movesAStep) {}

    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;

private:
    void burstAt(engine::Vec2 point);

    int movesAStep_;
    int moves_ = 0;
};
