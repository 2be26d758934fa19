/*
 * Touches, glides and timed moves all work by setting the container's position, which is the one
 * record of the offset. A touch is grabbed, its moves drag the container, and each tick turns the
 * distance covered into a speed. Letting go after a drag leaves that speed to glide(), which slows
 * it down and springs the content back from past an end. halt() ends a glide or timed move before
 * a drag or a new offset takes over.
 */
#include "engine/ui/ScrollView.h"

#include "engine/action/Actions.h"
#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kScrollActionTag = -100;
// A small child's tap wobbles; only a longer pull cancels a press.
constexpr float kDragDistance = 12;
// The share of a finger's step that still counts beyond an end.
constexpr float kPullPastEnd = 0.4F;
constexpr float kSpeedSmoothing = 0.5F;

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5F;
constexpr float kFrictionPastEnd = 25;
constexpr float kSpring = 12;

constexpr float kRestingSpeed = 10;
constexpr float kRestingOvershoot = 0.5F;

}  // namespace

bool ScrollView::init(Size viewSize) {
    // Has to exist before setContentSize() below, which fits the container to the window.
    container_ = makeRef<Node>();
    container_->setCascadeOpacity(true);
    container_->setCascadeColor(true);
    addChild(container_);
    setContentSize(viewSize);
    setClipsChildren(true);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    fitContainer(getHiddenAbove());
}

void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container == container_) {
        return;
    }
    container->setAnchorPoint({});
    // Size and offset are read through the old container, so they are copied before `container_`
    // changes.
    container->setContentSize(getInnerSize());
    container->setPosition(getContentOffset());
    removeChild(container_);
    container_ = container;
    addChild(container);
}

void ScrollView::setInnerSize(Size size) {
    wantedInnerSize_ = size;
    fitContainer(getHiddenAbove());
}

void ScrollView::setContentSize(Size size) {
    // Must be read before the resize, because it depends on the window's height. With a window of
    // 100, content of 300 and an offset of -200, nothing is hidden above; a window of 150 then
    // needs an offset of -150 to keep the top in place.
    const float hiddenAbove = getHiddenAbove();
    Panel::setContentSize(size);
    fitContainer(hiddenAbove);
}

Vec2 ScrollView::getMinOffset() const {
    return getContentSize().toVec2() - getInnerSize().toVec2();
}

Vec2 ScrollView::getMaxOffset() const {
    return {};
}

void ScrollView::setContentOffset(Vec2 offset) {
    halt();
    container_->setPosition(offset);
}

void ScrollView::scrollTo(Vec2 offset, float seconds, Pace pace) {
    halt();
    const auto move = [this, from = getContentOffset(), offset](float progress) {
        container_->setPosition(lerp(from, offset, progress));
    };
    runAction(act::tween(seconds, move, pace == Pace::SlowingDown ? ease::sineOut : Easing()),
              kScrollActionTag);
}

void ScrollView::onEnter() {
    Panel::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    release(false);
    Panel::onExit();
}

void ScrollView::update(float seconds) {
    if (dragger_ && seconds > 0) {
        // Averages the last speed with this tick's, and empties the sum for the next tick. A
        // finger that rests adds zeros, so 600 falls to 300 and then 150, and a pause before
        // letting go weakens the fling.
        velocity_ = lerp(velocity_, std::exchange(movedThisTick_, {}) / seconds, kSpeedSmoothing);
    } else if (gliding_) {
        glide(seconds);
    }
}

void ScrollView::onTouch(WidgetTouch phase, const Touch& touch) {
    interceptTouch(phase, touch);
}

// A touch that a child lets through arrives twice, so each step is harmless to repeat.
bool ScrollView::interceptTouch(WidgetTouch phase, const Touch& touch) {
    if (phase == WidgetTouch::Began && !dragger_ && isTouchEnabled()) {
        grab(touch);
    }
    // A second finger is ignored while the first one holds the view.
    if (dragger_ != &touch) {
        return false;
    }
    const Vec2 point = toLocal(touch.getLocation());
    if (phase == WidgetTouch::Moved) {
        dragTo(point);
    } else if (phase != WidgetTouch::Began) {
        release(dragging_);
    }
    // release() leaves `dragging_` as it was, so the end of a drag still reports a drag.
    return dragging_;
}

void ScrollView::grab(const Touch& touch) {
    dragger_ = &touch;
    grabPoint_ = lastPoint_ = toLocal(touch.getLocation());
    movedThisTick_ = velocity_ = {};
    dragging_ = gliding_ = false;
}

void ScrollView::dragTo(Vec2 point) {
    const Vec2 step = alongAxes(point - std::exchange(lastPoint_, point));
    // The second arrival of a touch gives no step, as `lastPoint_` is already there. Movement
    // across the scrolling direction ends here too.
    if (step == Vec2()) {
        return;
    }
    halt();
    // Once set it stays set, even if the finger returns to where it began. The content follows
    // from the first step, before this distance is reached.
    dragging_ = dragging_ || alongAxes(point - grabPoint_).length() > kDragDistance;
    movedThisTick_ += step;
    const Vec2 offset = getContentOffset();
    // Slows just the part of a step that changes the overshoot. From an offset of -5, a step of 15
    // goes 10 past the end; 6 of those are taken back, so the content stands at 4.
    const Vec2 furtherOut = overshootOf(offset + step) - overshootOf(offset);
    moveWithinReach(offset + step - furtherOut * (1 - kPullPastEnd));
}

void ScrollView::release(bool flings) {
    // A touch that did not drag leaves a timed move running, and gliding beside it would make the
    // two fight over the position. Otherwise gliding starts even without speed, to bring back
    // content left past an end.
    gliding_ = dragger_ ? getActionByTag(kScrollActionTag) == nullptr : gliding_;
    dragger_.reset();
    if (!flings) {
        velocity_ = {};
    }
}

void ScrollView::glide(float seconds) {
    const bool isPastEnd = overshootOf(getContentOffset()) != Vec2();
    // Exponential decay makes the slowing independent of the tick's length: two half ticks
    // multiply to the same factor as a whole one.
    velocity_ *= std::exp(-(isPastEnd ? kFrictionPastEnd : kFriction) * seconds);
    const Vec2 offset = getContentOffset() + velocity_ * seconds;
    const Vec2 overshoot = overshootOf(offset);
    gliding_ = velocity_.length() > kRestingSpeed || overshoot.length() > kRestingOvershoot;
    // At rest nothing of the overshoot is kept, so the last step lands exactly on the end instead
    // of creeping towards it.
    const float overshootKept = gliding_ ? std::exp(-kSpring * seconds) : 0;
    moveWithinReach(offset - overshoot + overshoot * overshootKept);
}

void ScrollView::halt() {
    gliding_ = false;
    stopActionsByTag(kScrollActionTag);
}

void ScrollView::fitContainer(float hiddenAbove) {
    const Size window = getContentSize();
    // Content at least as large as the window keeps the least offset from rising above 0.
    container_->setContentSize({std::max(wantedInnerSize_.width, window.width),
                                std::max(wantedInnerSize_.height, window.height)});
    // Read after the resize above, since it depends on the new inner size.
    const Vec2 least = getMinOffset();
    container_->setPosition(
        std::max(getContentOffset().x, least.x),
        direction_ == Direction::Horizontal ? 0 : std::min(least.y + hiddenAbove, 0.0F));
}

// How far the view has been scrolled down from the top of its content.
float ScrollView::getHiddenAbove() const {
    return getContentOffset().y - getMinOffset().y;
}

void ScrollView::moveWithinReach(Vec2 offset) {
    const float reach = bounces_ ? kMaxOvershoot : 0;
    const Vec2 overshoot = overshootOf(offset);
    const Vec2 allowed(std::clamp(overshoot.x, -reach, reach),
                       std::clamp(overshoot.y, -reach, reach));
    // Taking off the overshoot gives the nearest end; the allowed part is then put back. Without
    // bounces that part is zero.
    container_->setPosition(offset - overshoot + allowed);
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {direction_ == Direction::Vertical ? 0 : vector.x,
            direction_ == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::overshootOf(Vec2 offset) const {
    const Vec2 least = getMinOffset();
    const Vec2 within(std::min(std::max(offset.x, least.x), 0.0F),
                      std::min(std::max(offset.y, least.y), 0.0F));
    // Signed, and zero within range: if the least offset is -200, then -250 gives -50 and 30 gives
    // 30.
    return alongAxes(offset - within);
}

}  // namespace engine
