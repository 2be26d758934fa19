// A `Logic_10` whose look is there from the start, as eyebrows are.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/Logic_10.h"

class Logic_12 : public Logic_10 {
public:
    // Replaces all that is painted by the whole of this look. For use while the screen is being
    // built: see `ScribbleArmatureNode::fillWith`.
    void startWithLook(long index);

protected:
    void prepareNewCanvas() override { canvas_->fillWith(getLookPath()); }
};
