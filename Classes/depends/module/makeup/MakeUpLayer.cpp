// Set-up, the tools and the grid. What concerns the model is in MakeUpLayerModel.cpp.
#include "Classes/depends/module/makeup/MakeUpLayer.h"

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_MakeUp.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

// The height of 520 also places a grid that stands beside the panel, so changing it here moves
// both.
constexpr SlidingPanel::Track kPanelTrack{
    .edge = BorderType::Right, .middleY = 520, .secondsIn = 0.15F, .secondsOut = 0.35F};
constexpr Size kPanelRim{30, 20};
// Over the panel; the coin counter, added later at the same height, and the bar stay over it.
constexpr int kGridBesidePanelZ = 100;
constexpr float kItemGap = 10;
constexpr float kRunThroughSeconds = 0.5F;
constexpr Vec2 kNudge{150, 0};
constexpr float kNudgeSeconds = 0.15F;
constexpr float kRewindSeconds = 0.1F;

// The bean's target path doubles as the name of the category of items. An empty one means that the
// tool has no items to offer.
const std::string& categoryOf(Tool& tool) {
    return tool.getToolBean().targetPath;
}

}  // namespace

// Set-up

bool MakeUpLayer::initWithFile(const std::string& path) {
    return setUpAfter(StudioLayer::initWithFile(path));
}

bool MakeUpLayer::initWithCSBFile(const std::string& path) {
    return setUpAfter(StudioLayer::initWithCSBFile(path));
}

bool MakeUpLayer::initWithNoFile() {
    return setUpAfter(CFLayer::init());
}

// The argument has run the base's set-up before this starts. If that failed, the hooks are skipped
// and the failure is passed on.
bool MakeUpLayer::setUpAfter(bool baseSucceeded) {
    if (baseSucceeded) {
        initModel();
        replaceModel();
        initSaveBoneNames(savedBoneNames_);
        initGridAndAdapter();
    }
    return baseSucceeded;
}

ToolPageControl* MakeUpLayer::loadTools(const std::string& path, float trayHeight,
                                        float marginBottom) {
    // Held weakly, so that a page turn reported after the layer has gone does nothing.
    const auto onPageChange = [self = Weak(this)](int page) {
        if (self) {
            self->pageChange(page);
        }
    };
    tray_ = loadToolTray(path, trayHeight, marginBottom, model_, onPageChange,
                         [this](Tool* tool) { toolAdded(tool); });
    return tray_;
}

void MakeUpLayer::onEnter() {
    GridLayer::onEnter();
    // The manager is shared, and another screen may have set handlers of its own, so the layer
    // claims them each time it enters and not once in its set-up.
    ToolManager* tools = ToolManager::getInstance();
    tools->setToolBeginCallback(whileAlive(this, &MakeUpLayer::toolBegin));
    tools->setToolMoveCallback(whileAlive(this, &MakeUpLayer::toolMove));
    tools->setToolEndCallback(whileAlive(this, &MakeUpLayer::toolEnd));
    tools->setToolClickCallback(whileAlive(this, &MakeUpLayer::toolClick));
    tools->setTouchToolCallback(whileAlive(this, &MakeUpLayer::touchTool));
    tools->setToolNotUseCallback(whileAlive(this, &MakeUpLayer::toolCanNotUse));
}

// Handlers

void MakeUpLayer::clickCallback(Widget* /*sender*/, WidgetTouch /*type*/) {}
void MakeUpLayer::toolAdded(Tool* /*tool*/) {}
void MakeUpLayer::toolCanNotUse(Tool* /*tool*/) {}
void MakeUpLayer::toolMove(Tool* /*tool*/) {}
void MakeUpLayer::toolEnd(Tool* /*tool*/) {}

// By default every tool may be used. An answer of false makes toolBegin take the tool out of use
// again.
bool MakeUpLayer::touchTool(Tool* /*tool*/) {
    return true;
}

void MakeUpLayer::toolBegin(Tool* tool) {
    if (!touchTool(tool)) {
        ToolManager::getInstance()->toolExitUse();
    } else if (tool != nullptr && tool != currentTool_) {
        // Reached only for a tool other than the current one, so picking the same tool up again
        // leaves its grid as it is.
        openGridFor(tool);
    }
}

void MakeUpLayer::toolClick(Tool* tool) {
    if (tool == nullptr) {
        return;
    }
    // Clicks on one tool open and close its grid in turn. Forgetting the tool on closing is what
    // lets the third click open it again, while a click on another tool with items switches
    // straight to that one's.
    if (tool == currentTool_) {
        hideGrid();
        currentTool_.reset();
    } else {
        openGridFor(tool);
    }
}

void MakeUpLayer::pageChange(int /*page*/) {
    // Once forgotten, the tool counts as new when it is next used or clicked, and its grid opens
    // again.
    currentTool_.reset();
    hideGrid();
}

void MakeUpLayer::itemClick(GridView* /*grid*/, long position) {
    Tool* tool = currentTool_;
    // A position means something only within the current tool's category, so without a tool there
    // is nothing to put on.
    if (tool == nullptr || IRCManager::getInstance()->isLocked(categoryOf(*tool), position)) {
        return;
    }
    // A tool with make-up logic paints, so the item only selects what it paints with. For the
    // others the item goes straight onto the model.
    if (auto* painter = dynamic_cast<Logic_MakeUp*>(tool->getLogic())) {
        painter->updateIndex(position);
        // While the tool's action is locked only the index changes; otherwise the effect runs at
        // once with the new item.
        if (!tool->isActionLock()) {
            ToolManager::executeEffect(tool, tool->getClickState(),
                                       ToolManager::getInstance()->getClickNames(), true);
        }
    } else {
        changeClothes(categoryOf(*tool), position);
    }
    if (IAPAdapter* adapter = getAdapter()) {
        adapter->setChoose(position);
    }
}

// The grid

std::string MakeUpLayer::getIconPath(const std::string& category) const {
    return getMakeUpRootPath() + "/" + category + "/icon";
}

void MakeUpLayer::openGridFor(Tool* tool) {
    if (categoryOf(*tool).empty()) {
        hideGrid();
        return;
    }
    // Set before the next call, which reads the category from it. The grid is filled before it is
    // shown, so it does not open on the last tool's items.
    currentTool_ = tool;
    showCurrentCategory();
    showGrid();
}

void MakeUpLayer::showCurrentCategory() {
    // Without a tool the grid keeps the items it has. A nudge can end after a page turn has
    // cleared the tool.
    if (currentTool_) {
        changeGridData(categoryOf(*currentTool_));
    }
}

void MakeUpLayer::addItemPanel(GridPlace place) {
    gridBackground_ = engine::create<SlidingPanel>("ui/makeup/make_popup_bg.png", kPanelTrack,
                                                   SlidingPanel::Start::Out);
    gridBackground_->setName("item_panel");
    addToUILayer(gridBackground_, 0);

    // A panel of 300 by 600 gets a grid of 270 by 580.
    const Size panel = gridBackground_->getContentSize();
    GridView* grid =
        createGrid({panel.width - kPanelRim.width, panel.height - kPanelRim.height}, kItemGap);
    // Held by the middle of its right edge. In the panel that edge meets the panel's right edge,
    // so the whole rim of 30 is left free on the left, and 10 above and below.
    grid->setAnchorPoint({1, 0.5F});
    grid->setName("item_grid");
    if (place == GridPlace::InPanel) {
        grid->setPosition(panel.width, panel.height / 2);
        gridBackground_->addChild(grid);
    } else {
        // The grid's right edge lies one panel's width in from the right of the screen, which
        // leaves that strip to the panel.
        placeAtPanelHeight(grid, -panel.width);
        addToUILayer(grid, kGridBesidePanelZ);
    }
}

void MakeUpLayer::placeAtPanelHeight(Node* node, float fromEdge) {
    QMVisibleRect::setPosition(node, fromEdge, kPanelTrack.middleY, kPanelTrack.edge,
                               BorderType::DesignArea);
}

// Needs addItemPanel to have run, as do slideGridOut and presentGrid: the grid and the panel are
// used without a test for null.
void MakeUpLayer::slideGridIn() {
    getGrid()->setVisible(true);
    gridBackground_->slideIn();
}

void MakeUpLayer::slideGridOut() {
    // The grid goes at once, while the panel takes its 0.35 seconds to slide away.
    getGrid()->setVisible(false);
    gridBackground_->slideOut();
}

void MakeUpLayer::presentGrid() {
    GridView* grid = getGrid();
    // An open grid is nudged and gets the current tool's items when the nudge ends. A hidden one
    // is filled first, so it slides in with the right items, and then runs back to its start.
    if (grid->isVisible()) {
        nudgeGrid();
    } else {
        showCurrentCategory();
        slideGridIn();
        grid->scrollToLeftAndTop(kRunThroughSeconds, true);
    }
    grid->refresh();
}

void MakeUpLayer::nudgeGrid() {
    const auto rewind = [this] {
        showCurrentCategory();
        getGrid()->scrollToLeftAndTop(kRewindSeconds, true);
    };
    // The moves cancel out, 150 to the right and 150 back in 0.3 seconds together. The items are
    // changed only after that, when the grid is back in its place.
    getGrid()->runAction(act::sequence(act::moveBy(kNudgeSeconds, kNudge),
                                       act::moveBy(kNudgeSeconds, -kNudge), act::call(rewind)));
}
