// Rinses away the bubbles down to its left, and leaves the model alone.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/ClearsBubbles.h"

class Logic_4 : public ClearsBubbles<OperateLogic> {
public:
    explicit Logic_4(float interval = 0.3F)
        : ClearsBubbles({.stream = Rinsing::diagonalStream<20>,
                         .interval = interval,
                         .shrinkSeconds = 0.3F,
                         .fadeSeconds = 0.3F}) {}
};
