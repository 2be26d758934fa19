// The tray: pages of evenly spaced tools, as wide as the screen and placed by its centre.
//
// It passes its touches on to the `ToolManager`. The first 10 points of a touch on a tool decide
// whether it turns the pages or pulls the tool out. Pages and positions count from 1.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "engine/scene/Layer.h"

class PageDots;

class ToolPageControl : public engine::ColorLayer {
public:
    using PageCallback = std::function<void(int page)>;

    static ToolPageControl* create(float height);
    bool init(float height) { return initPages(height); }

    // How far above the tray's bottom the tools added from now on stand.
    void setMarginBottom(float margin) { marginBottom_ = margin; }
    void setPageChaneCallback(PageCallback callback) { onPageChange_ = std::move(callback); }
    // Shows a dot for each page.
    void setIndicate(const std::string& normalImage, const std::string& selectedImage);

    // Here alone pages count from 0. Any page past the last means one new page.
    void addTool(Tool* tool, int pageIndex);
    // On a new page.
    void addTool(Tool* tool) { addTool(tool, getPageCount()); }

    // Null if there is none.
    Tool* getTool(int page, int position) const;
    Tool* getTool(int page, const std::string& tag) const;
    Tool* getTool(const std::string& tag) const;
    // In order of position; none for a page out of range.
    const std::vector<engine::Ref<Tool>>& getTools(int page) const;

    const std::vector<engine::Ref<engine::Layer>>& getPages() const { return pages_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    int getCurPageIndex() const { return currentPage_; }
    // Where the page with this index from 0 lies while the pages rest.
    float getPositionXByIndex(int index) const;

    // Jumps, without a callback.
    void setPage(int page);
    // With `notify`, calls the page callback as it sets off.
    void scrollToPage(int page, bool notify);
    // Calls `arrived`, if given, on arrival; never the page callback.
    void scrollToPage(int page, float seconds, const PageCallback& arrived);

    void onEnter() override;
    void update(float seconds) override;

private:
    enum class Direction : std::uint8_t { Left, Right };

    bool initPages(float height);
    bool hasPage(int page) const { return page >= 1 && page <= getPageCount(); }
    bool isMultiPage() const { return getPageCount() > 1; }
    void addPage();
    void addToolToPage(Tool* tool, int pageIndex);
    // Runs as soon as something changes, since drawing may be skipped and must change nothing.
    void doLayout();
    void pageTurningEvent();

    bool maskTouchBegin(engine::Touch& touch);
    void maskTouchMove(engine::Touch& touch);
    void maskTouchEnd(engine::Touch& touch);
    void decideGesture(engine::Touch& touch);
    void scrollUnderTool(const engine::Touch& touch);
    bool isOnToolBehind(const engine::Touch& touch) const;
    bool canDragTool(engine::Vec2 delta) const;
    void pullOut();

    void handleMoveLogic(const engine::Touch& touch);
    void handleReleaseLogic(bool allowTurn);
    void startScroll(int page, float seconds);
    // False if the first or the last page was stopped halfway across the tray.
    bool scrollPages(float offset);

    std::vector<engine::Ref<engine::Layer>> pages_;
    std::vector<std::vector<engine::Ref<Tool>>> tools_;
    engine::Ref<PageDots> dots_;
    float marginBottom_ = 0;
    int currentPage_ = 1;
    PageCallback onPageChange_;

    // The finger that came down last. One that it has taken over from moves nothing any more.
    engine::Weak<engine::Touch> touch_;
    bool toolTouched_ = false;
    bool onToolBehind_ = false;
    bool pulledOut_ = false;
    float movedDistance_ = 0;
    float verticalPull_ = 0;
    Direction touchDirection_ = Direction::Left;

    float scrollRemaining_ = 0;  // Signed: how far the pages have still to go by themselves.
    float scrollSpeed_ = 0;
};
