/*
 * Lays out nodes in rows or columns inside a container layer, clips them to the view and moves the
 * container to scroll. Changes to items or spacing only mark the layout dirty; doLayout does the
 * work before drawing, hit-testing or measuring. A drag moves the container directly, its release
 * starts a glide, a rebound or a snap to a page, and update carries the timed scrolls. These all
 * end in setContentOffset, and the container's position is the one record of the offset.
 */
#include "Classes/depends/component/gridview/GridView.h"

#include "Classes/component/helper/RunState.h"
#include "Classes/depends/component/gridview/Adapter.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Compared with the whole path of the finger, not its displacement, so trembling in place adds up
// too.
constexpr float kTapSlack = 10;
constexpr float kGlideFriction = 0.9F;
constexpr float kSlowestGlide = 1;
constexpr float kReboundSeconds = 0.3F;
// The glide must be started and stopped under the same key.
constexpr const char* kGlideTimer = "decelerateScrolling";

// Whether the next step of an auto-scroll, in any grid, is its first.
PerRun<bool> autoScrollStarting{true};

// A place in the grid, counted from 0 with the first row at the top.
struct Cell {
    std::size_t row;
    std::size_t column;
};

// The length of lines laid side by side.
float totalLength(const std::vector<float>& lines, float gap) {
    // Starting one gap short leaves gaps only between lines: two lines of 50 with a gap of 10 give
    // -10 + 60 + 60 = 110.
    float total = lines.empty() ? 0 : -gap;
    for (const float line : lines) {
        total += line + gap;
    }
    return total;
}

void widen(float& line, float length) {
    line = std::max(line, length);
}

}  // namespace

GridView* GridView::create(Size viewSize) {
    return engine::create<GridView>(viewSize);
}

bool GridView::initWithSize(Size viewSize) {
    viewSize_ = viewSize;
    setContentSize(viewSize);
    setAnchorIgnoredForPosition(false);

    container_ = engine::create<Layer>();
    container_->setContentSize(viewSize);
    container_->setAnchorIgnoredForPosition(false);
    // The container hangs from its top left corner, so at offset 0 the first line shows however
    // large the content grows.
    container_->setAnchorPoint({0, 1});
    // Needs both the container and viewSize_, so it comes after them.
    setContentOffset(0);
    addChild(container_, 1);

    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// Items

void GridView::addGridChild(Node* item) {
    // The next layout places the item, so adding many costs one pass.
    items_.emplace_back(item);
    container_->addChild(item);
    layoutDirty_ = true;
}

void GridView::addGridChildren(const std::vector<Node*>& items) {
    for (Node* item : items) {
        addGridChild(item);
    }
}

void GridView::removeItem(Node* item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) {
        return;
    }
    // Done while the item is still listed, so the adapter hears of the cancelled press and
    // touchEnd finds nothing pressed.
    if (item == pressedItem_) {
        cancelPress();
    }
    item->removeFromParent();
    items_.erase(found);
    layoutDirty_ = true;
}

Node* GridView::getItemNode(long position) const {
    return position >= 1 && position <= std::ssize(items_) ? items_[position - 1].get() : nullptr;
}

void GridView::setAdapter(Adapter* adapter) {
    adapter_ = adapter;
}

void GridView::refresh() {
    layoutDirty_ = true;
    if (adapter_) {
        adapter_->refresh();
    }
}

// Layout

void GridView::setDirection(Direction direction, int lines) {
    direction_ = direction;
    // The layout divides by this count, so it must be at least 1.
    lines_ = std::max(lines, 1);
    layoutDirty_ = true;
}

void GridView::setVSpace(float gap) {
    gap_.y = gap;
    layoutDirty_ = true;
}

void GridView::setHSpace(float gap) {
    gap_.x = gap;
    layoutDirty_ = true;
}

void GridView::setMargins(Margins margins) {
    margins_ = margins;
    layoutDirty_ = true;
}

void GridView::doLayout() {
    // Resizing an item does not set the flag; call refresh after that.
    if (std::exchange(layoutDirty_, false)) {
        updateAllItemsPosition();
    }
}

GridView::LineCount GridView::countRowAndCol() const {
    const std::size_t across = lines_;
    // Rounds up to count a part-filled line: 7 items with 3 to a line give (7 + 2) / 3 = 3.
    const std::size_t along = (items_.size() + across - 1) / across;
    return isVertical() ? LineCount{along, across} : LineCount{across, along};
}

// The first pass takes each row's height and each column's width from its largest item and sizes
// the container. The second walks a corner from item to item. In a vertical grid of 3 columns,
// index 5 falls in row 5 / 3 = 1 and column 5 % 3 = 2.
void GridView::updateAllItemsPosition() {
    const auto cellOf = [this](std::size_t index) {
        const std::size_t along = index / lines_;
        const std::size_t across = index % lines_;
        return isVertical() ? Cell{along, across} : Cell{across, along};
    };
    const LineCount count = countRowAndCol();
    std::vector<float> rowHeights(count.rows);
    std::vector<float> columnWidths(count.columns);
    for (std::size_t index = 0; index < items_.size(); ++index) {
        widen(rowHeights[cellOf(index).row], items_[index]->getContentSize().height);
        widen(columnWidths[cellOf(index).column], items_[index]->getContentSize().width);
    }
    const float width = margins_.left + margins_.right + totalLength(columnWidths, gap_.x);
    const float height = margins_.top + margins_.bottom + totalLength(rowHeights, gap_.y);
    // Never smaller than the view, so content that fits has a maximum offset of 0 and does not
    // scroll. The start corner below depends on this new height.
    container_->setContentSize(
        {std::max(width, viewSize_.width), std::max(height, viewSize_.height)});

    // The top left corner of the next item.
    const Vec2 start(margins_.left, container_->getContentSize().height - margins_.top);
    Vec2 corner = start;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        Node* item = items_[index];
        const Size size = item->getContentSize();
        item->setAnchorIgnoredForPosition(false);
        item->setAnchorPoint(kAnchorCenter);
        // The corner is the item's top left and y points up, so the centre lies half a height
        // below it.
        item->setPosition(corner + Vec2(size.width / 2, -size.height / 2));

        const bool endsLine = (index + 1) % lines_ == 0;
        if (isVertical()) {
            corner = endsLine ? Vec2(start.x, corner.y - rowHeights[cellOf(index).row] - gap_.y)
                              : corner + Vec2(size.width + gap_.x, 0);
        } else {
            logInfo("x = {:f},y = {:f}", item->getPositionX(), item->getPositionY());
            corner = endsLine
                         ? Vec2(corner.x + columnWidths[cellOf(index).column] + gap_.x, start.y)
                         : corner - Vec2(0, size.height + gap_.y);
        }
    }
}

void GridView::drawSubtree(Renderer& renderer, const Affine& transform) {
    // Lets changes made since the last update show in this frame.
    doLayout();
    renderer.pushScissor(transform.apply({{}, viewSize_}));
    Layer::drawSubtree(renderer, transform);
    renderer.popScissor();
}

// Touch

void GridView::setTouchEnabled(bool enabled) {
    // The old listener goes first, so enabling twice replaces it instead of adding a second one.
    if (touchListener_) {
        cancelPress();
        finger_.reset();
        touchListener_->remove();
        touchListener_.reset();
    }
    if (enabled) {
        // Only touchBegin sees every finger; later events of a finger that is not followed are
        // dropped here.
        const auto ifFollowed = [this](void (GridView::*handler)(Touch&)) {
            return [this, handler](Touch& touch) {
                if (finger_ == &touch) {
                    (this->*handler)(touch);
                }
            };
        };
        touchListener_ = input().addTouchListener(
            this, {.began = [this](Touch& touch) { return touchBegin(touch); },
                   .moved = ifFollowed(&GridView::touchMove),
                   .ended = ifFollowed(&GridView::touchEnd),
                   .cancelled = ifFollowed(&GridView::touchCancel),
                   .swallows = true});
    }
}

Node* GridView::itemAt(Vec2 worldPoint) const {
    // Where items overlap, the first in the list wins.
    for (Node* item : items_) {
        if (Rect(item->toWorld({}), item->getContentSize()).contains(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

void GridView::cancelPress() {
    // Cleared before the adapter is called, so one press is not cancelled twice.
    Node* item = std::exchange(pressedItem_, nullptr);
    if (item != nullptr && adapter_) {
        adapter_->itemCancel(item);
    }
}

bool GridView::touchBegin(Touch& touch) {
    if (!isVisibleInTree() || !getViewRect().contains(touch.getLocation())) {
        return false;
    }
    // A second finger is claimed all the same, so that it does not reach what lies below.
    if (finger_) {
        return true;
    }
    finger_ = &touch;
    // The hit test below needs the items in their final places.
    doLayout();
    // A press is left over if the grid was taken off the stage under the last finger.
    cancelPress();
    offsetAtTouch_ = getContentOffset();
    autoScroll_.reset();
    movedDistance_ = 0;
    // A glide still running ends at its next step if the velocity is still 0 then.
    velocity_ = 0;
    pressedItem_ = itemAt(touch.getLocation());
    if (pressedItem_ && adapter_) {
        adapter_->itemDown(pressedItem_);
    }
    return true;
}

void GridView::touchMove(Touch& touch) {
    // The delta of the last move is the speed from which a glide starts.
    velocity_ = alongAxis(touch.getDelta());
    if (getViewRect().contains(touch.getLocation())) {
        handleMoveLogic(touch);
    } else {
        // Outside the view the drag counts as released; a move back inside reports DragStarted
        // again.
        handleReleaseLogic(touch);
    }
    // Moves of 6 and then 5 points make 11, which exceeds the slack of 10 and ends the press.
    movedDistance_ += touch.getDelta().length();
    if (movedDistance_ > kTapSlack) {
        cancelPress();
    }
}

void GridView::touchEnd(Touch& touch) {
    report(ScrollState::TouchEnded);
    handleReleaseLogic(touch);
    movedDistance_ = 0;
    if (Node* item = std::exchange(pressedItem_, nullptr)) {
        // Worked out before the callbacks, which may change the items. removeItem drops the press,
        // so a pressed item is still listed here.
        const long position = std::find(items_.begin(), items_.end(), item) - items_.begin() + 1;
        if (adapter_) {
            adapter_->itemUp(item);
        }
        // A copy, so the callback may replace itself while it runs.
        if (const ItemClick click = onItemClick_) {
            click(this, position);
        }
    }
    // With snapping on, handleReleaseLogic has already started the scroll to a page, and a glide
    // would disturb it.
    if (!snapsToPages_) {
        schedule(kGlideTimer, 0, [this](float) { decelerateScrolling(); });
    }
}

// Settles the content as touchEnd does, but gives no click and starts no glide.
void GridView::touchCancel(Touch& touch) {
    report(ScrollState::TouchEnded);
    handleReleaseLogic(touch);
    cancelPress();
}

void GridView::handleMoveLogic(Touch& touch) {
    // Not clamped: the content can be pulled past an end, and the release brings it back.
    scrollBy(alongAxis(touch.getDelta()));
    report(std::exchange(dragging_, true) ? ScrollState::Dragging : ScrollState::DragStarted);
}

void GridView::handleReleaseLogic(Touch& /*touch*/) {
    dragging_ = false;
    countAdjustDistance();
}

// Scrolling

float GridView::getContentOffset() const {
    // The inverse of setContentOffset, which adds the view height because the container hangs from
    // its top.
    return alongAxis(container_->getPosition() - Vec2(0, viewSize_.height));
}

void GridView::setContentOffset(float offset) {
    container_->setPosition(isVertical() ? Vec2(0, viewSize_.height + offset)
                                         : Vec2(offset, viewSize_.height));
}

float GridView::getMaxOffset() {
    doLayout();
    const Size content = container_->getContentSize();
    // A view 440 high over content of 600 gives 160; a view 100 wide over content of 300 gives
    // -200.
    return isVertical() ? content.height - viewSize_.height : viewSize_.width - content.width;
}

void GridView::scrollToLeftAndTop(float duration, bool fromOtherEnd) {
    request_ = {.duration = duration, .fromOtherEnd = fromOtherEnd, .toEnd = false};
}

void GridView::scrollToRightAndBottom(float duration, bool fromOtherEnd) {
    request_ = {.duration = duration, .fromOtherEnd = fromOtherEnd, .toEnd = true};
}

void GridView::update(float seconds) {
    doLayout();
    if (request_) {
        // The count starts at 0 and is left at 1 after a request has run, so the first request
        // runs on the third update and later ones on the second.
        if (requestWait_ > 1) {
            requestWait_ = 0;
            carryOut(*request_);
            request_.reset();
        }
        ++requestWait_;
    }
    autoScroll(seconds);
}

float GridView::withinBounds(float offset) {
    const float end = getMaxOffset();
    // The end is negative in a horizontal grid, and clamp needs its lower limit first.
    return std::clamp(offset, std::min(end, 0.0F), std::max(end, 0.0F));
}

float GridView::getAdjustDistance() {
    const float page = alongAxis(viewSize_.toVec2());
    // With a page of 100, a drag from 0 to -60 rounds to -1 page, so the target is -100 and the
    // distance -40, if the content reaches that far.
    const float pages = std::round((getContentOffset() - offsetAtTouch_) / page);
    return withinBounds(offsetAtTouch_ + pages * page) - getContentOffset();
}

void GridView::countAdjustDistance() {
    const float distance = snapsToPages_ ? getAdjustDistance() : distanceToBounds();
    if (distance != 0) {
        startAutoScroll(distance, kReboundSeconds);
    }
}

void GridView::decelerateScrolling() {
    // From 10 points a frame, the 22nd step is the first at or below 1 and ends the glide. Passing
    // an end stops it sooner and starts the rebound.
    velocity_ *= kGlideFriction;
    scrollBy(velocity_);
    if (std::abs(velocity_) <= kSlowestGlide || distanceToBounds() != 0) {
        unschedule(kGlideTimer);
        countAdjustDistance();
    }
}

void GridView::carryOut(ScrollRequest request) {
    const float end = getMaxOffset();
    if (request.fromOtherEnd) {
        setContentOffset(request.toEnd ? 0 : end);
    }
    // Content that has been pulled past its target stays where it is.
    const float distance = (request.toEnd ? end : 0) - getContentOffset();
    // The offset rises towards the end of a vertical grid and towards the start of a horizontal
    // one. At 180 with an end of 160, the distance of -20 becomes 0.
    const bool offsetRises = request.toEnd == isVertical();
    startAutoScroll(offsetRises ? std::max(distance, 0.0F) : std::min(distance, 0.0F),
                    request.duration);
}

void GridView::startAutoScroll(float distance, float duration) {
    // Without a duration the content jumps at once, which avoids dividing by zero and tells the
    // listener nothing.
    if (duration > 0) {
        autoScroll_ = {.remaining = distance, .speed = distance / duration};
    } else {
        autoScroll_.reset();
        scrollBy(distance);
    }
}

void GridView::autoScroll(float seconds) {
    if (!autoScroll_) {
        return;
    }
    const auto [remaining, speed] = *autoScroll_;
    const bool arrives = std::abs(speed * seconds) >= std::abs(remaining);
    // The last step is exactly what remains, so a long frame cannot overshoot.
    const float step = arrives ? remaining : speed * seconds;
    autoScroll_->remaining -= step;
    if (arrives) {
        autoScroll_.reset();
    }
    // Arriving sets the flag again for the next scroll. A scroll done in one step reports both its
    // start and its end.
    if (std::exchange(autoScrollStarting.value, arrives)) {
        report(ScrollState::AutoScrollStarted);
    }
    scrollBy(step);
    report(arrives ? ScrollState::AutoScrollEnded : ScrollState::AutoScrolling);
}

void GridView::report(ScrollState state) const {
    if (const ScrollListener listener = scrollListener_) {
        listener(state, getContentOffset());
    }
}
