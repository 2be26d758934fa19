/*
 * Turns raw touches into presses of a widget. The input listener offers a touch to beginTouch,
 * which claims it if the widget can take it, and continueTouch then follows that one finger to its
 * end. On the way, enclosing widgets may intercept the press, after which the widget hears a
 * single Cancelled and nothing more. Each phase updates the pressed state before the widget's own
 * handler and the user's callback run.
 */
#include "engine/ui/Widget.h"

#include "engine/input/Input.h"

namespace engine {

namespace {

Widget* widgetAbove(const Node& node) {
    for (Node* above = node.getParent(); above != nullptr; above = above->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(above)) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

Widget::~Widget() = default;

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // Once added the listener stays, so that a touch under way still comes to an end.
    if (enabled && !listener_) {
        listen();
    }
}

bool Widget::hitTest(Vec2 worldPoint) const {
    // Each clipping ancestor is asked in its own coordinates, and one miss is enough to hide the
    // point.
    for (const Widget* above = widgetAbove(*this); above != nullptr; above = widgetAbove(*above)) {
        if (above->clipsChildren() && !above->getTouchArea().contains(above->toLocal(worldPoint))) {
            return false;
        }
    }
    return getTouchArea().contains(toLocal(worldPoint));
}

void Widget::onExit() {
    // The finger is dropped without a report, so later phases of that touch are ignored by
    // continueTouch.
    forgetTouch();
    Node::onExit();
}

void Widget::onTouch(WidgetTouch /*phase*/, const Touch& /*touch*/) {}

void Widget::onPressedChanged() {}

bool Widget::interceptTouch(WidgetTouch /*phase*/, const Touch& /*touch*/) {
    return false;
}

void Widget::listen() {
    const auto goOn = [this](WidgetTouch phase) {
        return [this, phase](Touch& touch) { continueTouch(phase, touch); };
    };
    listener_ =
        input().addTouchListener(this, {.began = [this](Touch& touch) { return beginTouch(touch); },
                                        .moved = goOn(WidgetTouch::Moved),
                                        .ended = goOn(WidgetTouch::Ended),
                                        .cancelled = goOn(WidgetTouch::Cancelled)});
}

// One disabled ancestor is enough to refuse touches, whereas touchEnabled_ counts only on the
// widget itself.
bool Widget::takesTouches() const {
    for (const Widget* widget = this; widget != nullptr; widget = widgetAbove(*widget)) {
        if (!widget->enabled_) {
            return false;
        }
    }
    return touchEnabled_ && isVisibleInTree();
}

bool Widget::beginTouch(const Touch& touch) {
    if (!takesTouches() || !hitTest(touch.getLocation())) {
        return false;
    }
    // Set at each touch, so a change made by setSwallowsTouches applies from the next one.
    listener_->setSwallows(swallows_);
    // A second finger is claimed, so that it cannot slip through a modal panel, but not followed.
    if (finger_) {
        return true;
    }
    // Handlers and callbacks may remove the widget, so this reference keeps it alive until the
    // method returns.
    const Ref<Widget> alive = this;
    finger_ = &touch;
    intercepted_ = false;
    setPressed(true);
    // The answer is ignored here: an ancestor can intercept only from a later phase on.
    offerToAncestors(WidgetTouch::Began, touch);
    report(WidgetTouch::Began, touch);
    return true;
}

void Widget::continueTouch(WidgetTouch phase, const Touch& touch) {
    if (finger_ != &touch) {
        return;
    }
    const Ref<Widget> alive = this;
    const bool wasIntercepted = intercepted_;
    // Interception sticks until the next touch begins. The call stands first so that ancestors go
    // on hearing a touch they have already taken.
    intercepted_ = offerToAncestors(phase, touch) || wasIntercepted;
    const bool isOn = !intercepted_ && takesTouches() && hitTest(touch.getLocation());
    if (phase == WidgetTouch::Moved) {
        setPressed(isOn);
    } else {
        // The finger is released before the report, so the callback already finds the widget
        // unpressed.
        forgetTouch();
    }
    if (!wasIntercepted) {
        // If a move is intercepted, that move is reported as Cancelled and the later lift is not
        // reported at all.
        const bool fails = intercepted_ || (phase == WidgetTouch::Ended && !isOn);
        report(fails ? WidgetTouch::Cancelled : phase, touch);
    }
}

bool Widget::offerToAncestors(WidgetTouch phase, const Touch& touch) {
    bool taken = false;
    for (Widget* above = widgetAbove(*this); above != nullptr; above = widgetAbove(*above)) {
        // The call stands before the `||`, so outer widgets still hear the touch after an inner
        // one has taken it.
        taken = above->interceptTouch(phase, touch) || taken;
    }
    return taken;
}

void Widget::report(WidgetTouch phase, const Touch& touch) {
    onTouch(phase, touch);
    // A copy, since the callback may replace itself.
    if (const TouchCallback callback = touchCallback_) {
        callback(this, phase);
    }
}

void Widget::setPressed(bool pressed) {
    // Only a real change is passed on, so repeated moves inside the widget do not call
    // onPressedChanged again.
    if (std::exchange(pressed_, pressed) != pressed) {
        onPressedChanged();
    }
}

void Widget::forgetTouch() {
    finger_.reset();
    setPressed(false);
}

}  // namespace engine
