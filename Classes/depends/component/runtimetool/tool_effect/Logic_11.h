// The remover: erases, in one pass, the canvases of the bones that `boneName` lists. A bone that
// has no canvas yet is picked up at the first stroke after it gets one.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

class ScribbleArmatureNode;

class Logic_11 : public OperateLogic {
public:
    // From now on it erases these bones alone.
    void setBoneNames(std::vector<std::string> names);

    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;
    void touchEnd(engine::Vec2 point) override;

protected:
    void useEraser();

private:
    void takeOverCanvases();

    std::vector<engine::Ref<ScribbleArmatureNode>> canvases_;
    std::vector<std::string> pendingBones_;
};
