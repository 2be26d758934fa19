// The base of the logics that paint one of several numbered looks, chosen in a grid or a tray.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

class Logic_MakeUp : public OperateLogic {
public:
    // Counts from 1.
    virtual void updateIndex(long index) { lookIndex_ = index; }
    long getLookIndex() const { return lookIndex_; }

private:
    long lookIndex_ = 1;
};
