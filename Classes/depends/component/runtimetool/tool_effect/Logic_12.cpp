/*
 * Lets a canvas begin with a whole look instead of an empty surface.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_12.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"

namespace {

const CreateDynamic kRegistered{"Logic_12", createRuntime<Logic_12>};

}  // namespace

void Logic_12::startWithLook(long index) {
    updateIndex(index);
    if (canvas_) {
        // The old paint is cleared first, so none shows through transparent parts of the new look.
        canvas_->resetCanvas();
        canvas_->fillWith(getLookPath());
        canvas_->useBrush(bean().brushPath, Scribble::BrushType::Replace);
    }
}
