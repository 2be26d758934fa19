// A canvas that the finger paints directly, wherever on the screen it is, until it is disabled.
#pragma once

#include "Classes/depends/component/scribble/ScribbleNode.h"
#include "engine/input/Listener.h"

namespace engine {
class Touch;
}

class ScribbleTouchNode : public ScribbleNode {
public:
    static ScribbleTouchNode* create(engine::Size size) {
        return engine::create<ScribbleTouchNode>(size);
    }
    bool init(engine::Size size);

    bool isEnabled() const { return enabled_; }
    ScribbleTouchNode* disable();

protected:
    void setSwallowsTouches(bool swallows);

    virtual bool touchBegan(engine::Touch& touch);
    virtual void touchMoved(engine::Touch& touch);
    virtual void touchEnded(engine::Touch& touch);

private:
    bool enabled_ = true;
    engine::Subscription touches_;
};
