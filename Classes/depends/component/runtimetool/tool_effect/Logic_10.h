// Paints the look "makeup/TARGET/N.png" on the bone `boneName`, where TARGET is the tool's
// `targetPath` and N its look index. A new index takes effect with the next stroke.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/Logic_MakeUp.h"
#include "Classes/depends/component/runtimetool/tool_effect/PaintsCanvas.h"

class Logic_10 : public PaintsCanvas<Logic_MakeUp> {
public:
    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;

    std::string getLookPath() const;

protected:
    virtual const char* getLookFolder() const { return "makeup"; }
    // For a canvas that this logic has just installed.
    virtual void prepareNewCanvas() {}
    // Keeps the picture of the last brush that was used on the canvas.
    virtual void chooseBrush() { canvas_->useBrush(Scribble::BrushType::Replace); }
    void retarget();
};
