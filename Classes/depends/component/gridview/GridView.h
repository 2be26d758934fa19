// The scrolling, clipped grid of items beside the model. An `Adapter` fills it.
//
//     auto* grid = GridView::create({100, 440});
//     grid->setDirection(GridView::Direction::Vertical, 1);
//     grid->setOnItemClick([this](GridView*, long position) { pick(position); });
//
// Positions count from 1. The grid is placed by its centre.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <optional>
#include <vector>

class Adapter;

class GridView : public engine::Layer {
public:
    enum class Direction { Horizontal, Vertical };
    enum class ScrollState {
        DragStarted,
        AutoScrollStarted,
        AutoScrolling,
        Dragging,
        AutoScrollEnded,
        TouchEnded,
    };
    struct Margins {
        float top = 0;
        float left = 0;
        float right = 0;
        float bottom = 0;
    };
    using ItemClick = std::function<void(GridView*, long position)>;
    using ScrollListener = std::function<void(ScrollState, float contentOffset)>;

    static GridView* create(engine::Size viewSize);
    bool init(engine::Size viewSize) { return initWithSize(viewSize); }
    virtual bool initWithSize(engine::Size viewSize);

    // Items
    void addGridChild(engine::Node* item);
    void addGridChildren(const std::vector<engine::Node*>& items);
    void removeItem(engine::Node* item);
    // Null when there is no such item.
    engine::Node* getItemNode(long position) const;
    void setAdapter(Adapter* adapter);
    Adapter* getAdapter() const { return adapter_; }
    // Lays the items out again and has the adapter bring each up to date.
    void refresh();

    // Layout. `lines` is the count across the direction: the columns of a vertical grid.
    void setDirection(Direction direction, int lines);
    Direction getDirection() const { return direction_; }
    void setVSpace(float gap);
    void setHSpace(float gap);
    void setMargins(Margins margins);
    // Places the items if anything has changed. The grid does so itself before it needs them.
    void doLayout();
    // In the world.
    engine::Rect getViewRect() const { return getWorldTransform().apply({{}, viewSize_}); }

    // Scrolling. The offset is 0 at the start; it rises in a vertical grid and falls in a
    // horizontal one.
    float getContentOffset() const;
    void setContentOffset(float offset);
    // The offset of the far end.
    float getMaxOffset();
    // Both start two or three frames later, and a newer request replaces one that has not.
    void scrollToLeftAndTop(float duration, bool fromOtherEnd);
    void scrollToRightAndBottom(float duration, bool fromOtherEnd);
    // When on, a drag ends a whole number of view lengths from where it began, and does not glide.
    void setPageSnapping(bool snaps) { snapsToPages_ = snaps; }
    void setScrollListener(ScrollListener listener) { scrollListener_ = std::move(listener); }

    // Touch. Only the first finger is followed.
    void setOnItemClick(ItemClick callback) { onItemClick_ = std::move(callback); }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }

    void update(float seconds) override;

protected:
    virtual bool touchBegin(engine::Touch& touch);
    virtual void touchMove(engine::Touch& touch);
    virtual void touchEnd(engine::Touch& touch);
    virtual void touchCancel(engine::Touch& touch);
    virtual void handleMoveLogic(engine::Touch& touch);
    virtual void handleReleaseLogic(engine::Touch& touch);

    void drawSubtree(engine::Renderer& renderer, const engine::Affine& transform) override;

private:
    struct LineCount {
        std::size_t rows;
        std::size_t columns;
    };
    struct ScrollRequest {
        float duration;
        bool fromOtherEnd;
        bool toEnd;
    };
    struct AutoScroll {
        float remaining;
        float speed;
    };

    bool isVertical() const { return direction_ == Direction::Vertical; }
    float alongAxis(engine::Vec2 vector) const { return isVertical() ? vector.y : vector.x; }
    LineCount countRowAndCol() const;
    void updateAllItemsPosition();
    engine::Node* itemAt(engine::Vec2 worldPoint) const;
    void cancelPress();

    void scrollBy(float distance) { setContentOffset(getContentOffset() + distance); }
    float withinBounds(float offset);
    // How far the content must move to be within its ends again.
    float distanceToBounds() { return withinBounds(getContentOffset()) - getContentOffset(); }
    // How far it must move to rest on the nearest page.
    float getAdjustDistance();
    void countAdjustDistance();
    void decelerateScrolling();
    void carryOut(ScrollRequest request);
    void startAutoScroll(float distance, float duration);
    void autoScroll(float seconds);
    void report(ScrollState state) const;

    engine::Size viewSize_;
    engine::Ref<engine::Layer> container_;
    std::vector<engine::Ref<engine::Node>> items_;
    engine::Ref<Adapter> adapter_;

    Direction direction_ = Direction::Vertical;
    int lines_ = 1;
    Margins margins_;
    engine::Vec2 gap_;
    bool layoutDirty_ = false;

    engine::Ref<engine::TouchListener> touchListener_;
    engine::Weak<const engine::Touch> finger_;
    engine::Weak<engine::Node> pressedItem_;
    float offsetAtTouch_ = 0;
    float movedDistance_ = 0;
    bool dragging_ = false;
    ItemClick onItemClick_;

    bool snapsToPages_ = false;
    // In points a frame.
    float velocity_ = 0;
    std::optional<AutoScroll> autoScroll_;
    std::optional<ScrollRequest> request_;
    int requestWait_ = 0;
    ScrollListener scrollListener_;
};
