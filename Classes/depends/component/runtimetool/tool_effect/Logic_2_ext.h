// The shower: wipes like `Logic_2`, and rinses away the bubbles below it.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/ClearsBubbles.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_2.h"

class Logic_2_ext : public ClearsBubbles<Logic_2> {
public:
    Logic_2_ext()
        : ClearsBubbles({.stream = Rinsing::showerStream,
                         .interval = 0.1F,
                         .shrinkSeconds = 0.2F,
                         .fadeSeconds = 0.5F}) {}
};
