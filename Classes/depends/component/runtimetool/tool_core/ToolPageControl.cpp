/*
 * Lays tools out on pages side by side and turns one finger's touch into either a page turn or a
 * tool pulled out of the tray. A touch runs through maskTouchBegin, maskTouchMove and
 * maskTouchEnd, which share the flags reset at its start and hand the tool's part to the
 * ToolManager. On release handleReleaseLogic picks a page, startScroll makes it the current one at
 * once, and update() moves the pages there frame by frame. pages_ and tools_ grow together, since
 * one index serves both.
 */
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"

#include "Classes/depends/component/runtimetool/tool_core/PageDots.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDotsZ = 100;
constexpr float kTurnSeconds = 0.2F;
// Of the tray's width: how far a page must be dragged to turn.
constexpr float kTurnDivisor = 10;
constexpr float kPullOutDistance = 30;

ToolManager& manager() {
    return *ToolManager::getInstance();
}

}  // namespace

ToolPageControl* ToolPageControl::create(float height) {
    return engine::create<ToolPageControl>(height);
}

bool ToolPageControl::initPages(float height) {
    if (!ColorLayer::init({255, 255, 0, 0}, {director().getVisibleSize().width, height})) {
        return false;
    }
    setAnchorIgnoredForPosition(false);
    input().addTouchListener(this, {.began = [this](Touch& touch) { return maskTouchBegin(touch); },
                                    .moved = [this](Touch& touch) { maskTouchMove(touch); },
                                    .ended = [this](Touch& touch) { maskTouchEnd(touch); },
                                    .cancelled = [this](Touch& touch) { maskTouchEnd(touch); },
                                    .swallows = true});
    return true;
}

void ToolPageControl::onEnter() {
    ColorLayer::onEnter();
    scheduleUpdate();
}

void ToolPageControl::setIndicate(const std::string& normalImage,
                                  const std::string& selectedImage) {
    // Made first, so that on failure the old dots stay. Existing pages get their dots below and
    // later ones in addPage, so tools may be added before or after this call.
    auto* dots = engine::create<PageDots>(normalImage, selectedImage);
    if (dots == nullptr) {
        return;
    }
    if (dots_) {
        dots_->removeFromParent();
    }
    dots_ = dots;
    dots->setPositionX(getContentSize().width / 2);
    addChild(dots, kDotsZ);
    for (int page = 0; page < getPageCount(); ++page) {
        dots->addDot();
    }
    pageTurningEvent();
}

void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    if (tool == nullptr) {
        return;
    }
    // Past the end means the next free index: with 2 pages, 7 becomes 2 and a third page opens,
    // while -1 becomes 0.
    pageIndex = std::clamp(pageIndex, 0, getPageCount());
    if (pageIndex == getPageCount()) {
        addPage();
    }
    addToolToPage(tool, pageIndex);
    doLayout();
}

Tool* ToolPageControl::getTool(int page, int position) const {
    const auto& tools = getTools(page);
    return position >= 1 && position <= std::ssize(tools) ? tools[position - 1].get() : nullptr;
}

Tool* ToolPageControl::getTool(int page, const std::string& tag) const {
    const auto& tools = getTools(page);
    const auto found = std::ranges::find(tools, tag, &Tool::getToolTag);
    return found == tools.end() ? nullptr : found->get();
}

Tool* ToolPageControl::getTool(const std::string& tag) const {
    for (int page = 1; hasPage(page); ++page) {
        if (Tool* tool = getTool(page, tag)) {
            return tool;
        }
    }
    return nullptr;
}

const std::vector<Ref<Tool>>& ToolPageControl::getTools(int page) const {
    static const std::vector<Ref<Tool>> kNone;
    return hasPage(page) ? tools_[page - 1] : kNone;
}

float ToolPageControl::getPositionXByIndex(int index) const {
    // The index counts from 0 and currentPage_ from 1: on a tray 1000 wide showing page 2, index 0
    // lies at -1000 and index 1 at 0.
    return static_cast<float>(index + 1 - currentPage_) * getContentSize().width;
}

void ToolPageControl::setPage(int page) {
    currentPage_ = page;
    doLayout();
}

void ToolPageControl::scrollToPage(int page, bool notify) {
    if (!hasPage(page)) {
        return;
    }
    startScroll(page, kTurnSeconds);
    if (notify && onPageChange_) {
        // Calls a copy, so the callback may set another one without destroying the function that
        // is running.
        PageCallback{onPageChange_}(page);
    }
}

void ToolPageControl::scrollToPage(int page, float seconds, const PageCallback& arrived) {
    if (!hasPage(page) || seconds < 0) {
        return;
    }
    const auto report = [page, arrived] {
        if (arrived) {
            arrived(page);
        }
    };
    // Zero must not reach startScroll, which divides by it.
    if (seconds == 0) {
        setPage(page);
        report();
    } else {
        startScroll(page, seconds);
        runAction(act::after(seconds, report));
    }
}

void ToolPageControl::update(float seconds) {
    if (scrollRemaining_ == 0) {
        return;
    }
    const float reach = scrollSpeed_ * seconds;
    // The last step is just what is left, so scrollRemaining_ ends at exactly 0: from -70 with a
    // reach of 50 the steps are -50 and -20.
    const float step = std::clamp(scrollRemaining_, -reach, reach);
    scrollRemaining_ -= step;
    scrollPages(step);
    if (scrollRemaining_ == 0) {
        pageTurningEvent();
    }
}

void ToolPageControl::addPage() {
    auto* page = engine::create<Layer>();
    page->setContentSize(getContentSize());
    addChild(page);
    pages_.emplace_back(page);
    tools_.emplace_back();
    if (dots_) {
        dots_->addDot();
    }
}

void ToolPageControl::addToolToPage(Tool* tool, int pageIndex) {
    pages_[pageIndex]->addChild(tool);
    auto& row = tools_[pageIndex];
    row.emplace_back(tool);
    // Spaces the whole row afresh for each tool added: 4 tools on a width of 1000 stand at 125,
    // 375, 625 and 875.
    const float pitch = getContentSize().width / static_cast<float>(row.size());
    float x = pitch / 2;
    for (Tool* standing : row) {
        standing->setAnchorPoint({0.5F, 0});
        standing->setPosition(x, marginBottom_);
        x += pitch;
    }
}

void ToolPageControl::doLayout() {
    // Gives 1 if there are no pages. setPage relies on this clamp: of 3 pages, 9 gives page 3.
    currentPage_ = std::clamp(currentPage_, 1, std::max(getPageCount(), 1));
    scrollRemaining_ = 0;
    for (int index = 0; index < getPageCount(); ++index) {
        pages_[index]->setPosition(getPositionXByIndex(index), 0);
    }
    pageTurningEvent();
}

void ToolPageControl::pageTurningEvent() {
    if (dots_) {
        dots_->select(currentPage_ - 1);
    }
}

bool ToolPageControl::maskTouchBegin(Touch& touch) {
    if (!isVisibleInTree() || !Rect({}, getContentSize()).contains(toLocal(touch.getLocation()))) {
        return false;
    }
    touch_ = &touch;
    pulledOut_ = false;
    verticalPull_ = 0;
    movedDistance_ = 0;
    manager().setToolInScroll(true);
    toolTouched_ = manager().toolTouchBegin(touch);
    onToolBehind_ = toolTouched_ && isOnToolBehind(touch);
    return true;
}

void ToolPageControl::maskTouchMove(Touch& touch) {
    if (touch_ != &touch) {
        return;
    }
    // With no tool under the finger, the pages follow it from the first move. With one,
    // movedDistance_ must first pass kDragDistance; then the tool gets the moves, and several
    // pages follow too until it is pulled out.
    if (!toolTouched_) {
        manager().setToolInScroll(false);
        handleMoveLogic(touch);
    } else if (movedDistance_ <= ToolManager::kDragDistance) {
        decideGesture(touch);
    } else {
        manager().toolTouchMove(touch);
        if (isMultiPage() && !pulledOut_) {
            scrollUnderTool(touch);
        }
    }
}

void ToolPageControl::maskTouchEnd(Touch& touch) {
    if (touch_ != &touch) {
        return;
    }
    manager().setToolInScroll(false);
    if (std::exchange(toolTouched_, false)) {
        manager().toolTouchEnd(touch);
    }
    // Even after pulling a tool out: an earlier finger may have left the pages halfway.
    if (!pulledOut_ || scrollRemaining_ == 0) {
        handleReleaseLogic(!pulledOut_);
    }
}

void ToolPageControl::decideGesture(Touch& touch) {
    // Length of the path, not distance from the start: with a limit of 10, 6 points out and 5 back
    // pass it.
    movedDistance_ += touch.getDelta().length();
    if (movedDistance_ <= ToolManager::kDragDistance) {
        manager().toolTouchMove(touch);
        return;
    }
    // pullOut comes first, so the manager gets this move with the scroll flag already off. In the
    // other case the tool stays touched, and an upward pull can still free it in scrollUnderTool.
    if (onToolBehind_ || manager().isExecuteMove() || canDragTool(touch.getDelta())) {
        pullOut();
        manager().toolTouchMove(touch);
    } else {
        manager().toolExitUse();
    }
    manager().stopExecuteMoveEffect(false);
}

void ToolPageControl::scrollUnderTool(const Touch& touch) {
    handleMoveLogic(touch);
    // A running sum, from which moving down takes away: 20 up, 10 down and 20 up reach 30. The
    // pages then slide back to the current one, without a callback.
    verticalPull_ += touch.getDelta().y;
    if (verticalPull_ >= kPullOutDistance) {
        pullOut();
        manager().toolEnterUse();
        handleReleaseLogic(false);
    }
}

// The tray is clear, so a tool that stands behind it, as the remover does, is touched through it.
bool ToolPageControl::isOnToolBehind(const Touch& touch) const {
    const Tool* tool = manager().getToolInHand();
    const Node* page = tool != nullptr ? tool->getParent() : nullptr;
    return page != nullptr && page->getParent() != this && tool->isTouchTool(touch.getLocation());
}

// Steeper than 45 degrees, where there are pages to turn at all.
bool ToolPageControl::canDragTool(Vec2 delta) const {
    // Judged by the one move that passes the limit, downwards as well as upwards: (4, -5) pulls
    // the tool out, (5, 5) turns the pages.
    return !isMultiPage() || delta.x == 0 || std::abs(delta.y) > std::abs(delta.x);
}

void ToolPageControl::pullOut() {
    pulledOut_ = true;
    manager().setToolInScroll(false);
}

void ToolPageControl::handleMoveLogic(const Touch& touch) {
    const float offset = touch.getDelta().x;
    if (isMultiPage() && offset != 0) {
        touchDirection_ = offset < 0 ? Direction::Left : Direction::Right;
        scrollPages(offset);
    }
}

void ToolPageControl::handleReleaseLogic(bool allowTurn) {
    if (pages_.empty()) {
        return;
    }
    // The current page's distance from its place decides: on a width of 1000, -120 on page 2 turns
    // to page 3, while -80 slides back. With no page on that side it slides back too. The callback
    // is called only for a real turn.
    const float x = pages_[currentPage_ - 1]->getPositionX();
    const int beside = currentPage_ + (x < 0 ? 1 : -1);
    const bool turns =
        allowTurn && std::abs(x) >= getContentSize().width / kTurnDivisor && hasPage(beside);
    scrollToPage(turns ? beside : currentPage_, turns);
}

void ToolPageControl::startScroll(int page, float seconds) {
    // Needs an existing page and seconds above 0. The dot changes on arrival, not here, unless
    // there is no way to go, when update() would do nothing. 600 points in 0.2 seconds make a
    // speed of 3000.
    currentPage_ = page;
    scrollRemaining_ = -pages_[page - 1]->getPositionX();
    scrollSpeed_ = std::abs(scrollRemaining_) / seconds;
    if (scrollRemaining_ == 0) {
        pageTurningEvent();
    }
}

bool ToolPageControl::scrollPages(float offset) {
    if (pages_.empty()) {
        return false;
    }
    const float half = getContentSize().width / 2;
    // Stops the last page half a width to the left, or the first half a width to the right: on a
    // width of 1000, with the last page at -450, an offset of -80 becomes -50. An offset against
    // touchDirection_ passes uncut.
    const float allowed = touchDirection_ == Direction::Left
                              ? std::max(offset, -half - pages_.back()->getPositionX())
                              : std::min(offset, half - pages_.front()->getPositionX());
    for (Layer* page : pages_) {
        page->setPositionX(page->getPositionX() + allowed);
    }
    return allowed == offset;
}
