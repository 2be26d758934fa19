// The base of the logics that work on whichever bone the tool passes over. It knows the
// rectangles, as they were when it was set up, of all bones whose names contain `boneName`.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

#include <map>

// The name of no bone.
inline constexpr const char* kNoRect = "no_rect";

class OperateLogic_rect : public OperateLogic {
public:
    void dataRefresh() override;

    // The name of the bone at this point, or `kNoRect`. Where several are, the first by name.
    std::string isInRect(engine::Vec2 point) const;

protected:
    std::map<std::string, engine::Rect>& rects() { return rects_; }
    // Skips a bone that is null or shows nothing.
    void addRect(const engine::Bone* bone);
    // Gives the bone at this point, if any, an opacity and reports it as done.
    void setOpacityAt(engine::Vec2 point, int opacity);

private:
    std::map<std::string, engine::Rect> rects_;
};
