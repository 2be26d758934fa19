// A window onto a larger container, which a finger drags and flings.
//
//     auto* view = create<ScrollView>(Size(640, 960));
//     view->setDirection(ScrollView::Direction::Horizontal);
//     view->setInnerSize({2000, 960});
//     view->getContainer()->addChild(room);
//
// The view's content size is the window. The content offset is the container's position: (0, 0)
// shows its bottom left corner, and offsets are negative from there on. The view does not swallow
// touches and has no scroll bar. Once a touch on a widget inside it has become a drag, that
// widget's press is cancelled.
#pragma once

#include "engine/ui/Panel.h"

namespace engine {

class ScrollView : public Panel {
public:
    enum class Direction { Horizontal, Vertical, Both };
    enum class Pace { Steady, SlowingDown };

    static constexpr float kMaxOvershoot = 120;

    bool init(Size viewSize = {});

    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction);
    // Whether the content can be pulled up to `kMaxOvershoot` past its ends. It starts on.
    void setBounces(bool bounces) { bounces_ = bounces; }

    Node* getContainer() const { return container_; }
    // The new container takes over the size and offset of the old one.
    void setContainer(Node* container);
    Size getInnerSize() const { return container_->getContentSize(); }
    // Never less than the window. A horizontal view keeps the content on its bottom edge; the
    // others keep its top where it is.
    void setInnerSize(Size size);
    void setContentSize(Size size) override;

    Vec2 getContentOffset() const { return container_->getPosition(); }
    // At the right and top ends, and at the left and bottom ends.
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const;
    // Both take any offset, past the ends too. The timed move is one of the view's own actions, so
    // `stopAllActions` stops it; so do a drag and another call of either.
    void setContentOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds, Pace pace = Pace::Steady);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

protected:
    void onTouch(WidgetTouch phase, const Touch& touch) override;
    bool interceptTouch(WidgetTouch phase, const Touch& touch) override;

private:
    void grab(const Touch& touch);
    void dragTo(Vec2 point);
    void release(bool flings);
    void glide(float seconds);
    void halt();
    void fitContainer(float hiddenAbove);
    float getHiddenAbove() const;
    void moveWithinReach(Vec2 offset);
    Vec2 alongAxes(Vec2 vector) const;
    Vec2 overshootOf(Vec2 offset) const;

    Ref<Node> container_;
    Size wantedInnerSize_;
    Direction direction_ = Direction::Vertical;
    bool bounces_ = true;

    Weak<const Touch> dragger_;
    Vec2 grabPoint_;
    Vec2 lastPoint_;
    Vec2 movedThisTick_;
    Vec2 velocity_;
    bool dragging_ = false;
    bool gliding_ = false;
};

}  // namespace engine
