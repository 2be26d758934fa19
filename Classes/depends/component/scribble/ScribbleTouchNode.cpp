/*
 * Feeds touches to the canvas as paint: a dot where the finger lands, a line for each move, and a
 * dot where it lifts. The listener lives in `touches_` from `init` on.
 */
#include "Classes/depends/component/scribble/ScribbleTouchNode.h"

#include "engine/input/Input.h"

using namespace engine;

namespace {

// After every node has had its turn.
constexpr int kTouchPriority = 1;

}  // namespace

bool ScribbleTouchNode::init(Size size) {
    if (!ScribbleNode::init(size)) {
        return false;
    }
    touches_ = input().addTouchListener(
        kTouchPriority, {.began = [this](Touch& touch) { return touchBegan(touch); },
                         .moved = [this](Touch& touch) { touchMoved(touch); },
                         .ended = [this](Touch& touch) { touchEnded(touch); },
                         .swallows = true});
    return true;
}

ScribbleTouchNode* ScribbleTouchNode::disable() {
    enabled_ = false;
    return this;
}

void ScribbleTouchNode::setSwallowsTouches(bool swallows) {
    // Works only after `init`, which creates the listener looked up here.
    touches_.get<TouchListener>()->setSwallows(swallows);
}

// Only a new touch asks `enabled_`; a stroke under way when `disable` is called is painted to its
// end.
bool ScribbleTouchNode::touchBegan(Touch& touch) {
    if (enabled_) {
        paint(touch.getLocation());
    }
    return enabled_;
}

void ScribbleTouchNode::touchMoved(Touch& touch) {
    // The new point goes in as the start, and the previous one, already painted by the event
    // before, as the end.
    paint(touch.getLocation(), touch.getPreviousLocation());
}

void ScribbleTouchNode::touchEnded(Touch& touch) {
    paint(touch.getLocation());
}
