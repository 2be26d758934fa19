// Wears away what is painted on the bone `boneName`, a tenth with each stamp, for as long as the
// tool is held there. With a `targetPath`, the bone starts out covered by that picture.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

class ScribbleArmatureNode;

class Logic_2 : public OperateLogic {
public:
    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;
    void touchEnd(engine::Vec2 point) override;

private:
    void startWiping();

    engine::Ref<ScribbleArmatureNode> canvas_;
    // The last move, which is stamped again and again.
    engine::Vec2 previous_;
    engine::Vec2 current_;
};
