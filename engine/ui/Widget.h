// The base of everything a layout can show and a finger can press.
//
//     button->setTouchCallback([](Widget* sender, WidgetTouch phase) { ... });
//
// A widget is anchored at its centre and passes its opacity and colour down. It takes a touch
// only if it is enabled, touchable and visible, and the touch is inside it and every panel that
// clips it. It follows one finger at a time.
#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Touch;
class TouchListener;

// A touch that is lifted outside the widget, or has become a scroll, ends as `Cancelled`.
enum class WidgetTouch { Began, Moved, Ended, Cancelled };

struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margin&) const = default;
};

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, WidgetTouch phase)>;

    Widget();
    ~Widget() override;

    // A widget keeps only its last callback.
    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // A disabled widget shows its disabled look, and neither it nor any widget in it takes touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Switches touches alone. Buttons, check boxes, sliders, fields and scroll views start on.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    // Whether a finger is down on it, and still inside.
    bool isPressed() const { return pressed_; }
    // Whether the world point is inside the widget and not clipped away.
    bool hitTest(Vec2 worldPoint) const;

    // Kept for the caller's own placing; the layout pass goes by pins.
    Margin getMargin() const { return margin_; }
    void setMargin(Margin margin) { margin_ = margin; }

    void onExit() override;

protected:
    // What the widget itself does with its touch; the callback runs afterwards.
    virtual void onTouch(WidgetTouch phase, const Touch& touch);
    virtual void onPressedChanged();
    // Hears the touches of the widgets inside it. Answering true cancels their press.
    virtual bool interceptTouch(WidgetTouch phase, const Touch& touch);
    virtual bool clipsChildren() const { return false; }
    virtual Rect getTouchArea() const { return {Vec2(), getContentSize()}; }

private:
    void listen();
    bool takesTouches() const;
    bool beginTouch(const Touch& touch);
    void continueTouch(WidgetTouch phase, const Touch& touch);
    bool offerToAncestors(WidgetTouch phase, const Touch& touch);
    void report(WidgetTouch phase, const Touch& touch);
    void setPressed(bool pressed);
    void forgetTouch();

    TouchCallback touchCallback_;
    Weak<TouchListener> listener_;
    Weak<const Touch> finger_;
    Margin margin_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool pressed_ = false;
    bool intercepted_ = false;
};

}  // namespace engine
