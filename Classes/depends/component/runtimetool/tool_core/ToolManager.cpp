/*
 * Turns one touch at a time into the use of one tool. toolTouchBegin picks the tool and raises it;
 * from there a tap becomes a click, while holding or dragging starts the use, which later moves
 * feed and toolTouchEnd finishes. currentTool_ names the tool of the touch and inHand_ tells
 * whether the touch still has it; logic, effects and callbacks can change both, so several steps
 * look again before going on. Tools can be registered only while the manager has a parent, and
 * registerManager in turn needs it to have none.
 */
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "engine/base/Log.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

// Just under the table that carries the tray.
constexpr int kManagerZ = 49;
constexpr float kHoldSeconds = 0.3F;
constexpr const char* kHoldTimer = "hold";

// Never destroyed: the tools that it holds could not be freed once the engine has shut down.
Ref<ToolManager>& instance() {
    static auto* manager = new Ref<ToolManager>();
    return *manager;
}

bool hasIndex(const ToolManager::Names& names, int index) {
    return index >= 0 && index < std::ssize(names);
}

template <class T>
T* createByName(const std::string& name) {
    return dynamic_cast<T*>(RuntimeFactory::getInstance()->getRuntimeByName(name));
}

}  // namespace

ToolManager* ToolManager::getInstance() {
    if (!instance()) {
        instance() = makeRef<ToolManager>();
        instance()->setContentSize(director().getVisibleSize());
    }
    return instance();
}

void ToolManager::releaseManager() {
    if (const Ref<ToolManager> manager = instance()) {
        manager->clear(true);
        manager->clearToolfnCall();
        instance().reset();
    }
}

void ToolManager::takeOver(Node* parent) {
    clear(true);
    clearToolfnCall();
    registerManager(parent, kManagerZ);
}

void ToolManager::registerManager(Node* parent, int z) {
    if (!check(getParent() == nullptr, "ToolManager 已注册,要重新注册请先调用clear()")) {
        return;
    }
    parent->addChild(this, z);
    // unregisterManager leaves the old listener in place, so it is removed here before a new one
    // takes over.
    if (listener_) {
        listener_->remove();
    }
    listener_ = input().addTouchListener(
        this, {.began = [this](Touch& touch) { return toolTouchBegin(touch); },
               .moved = [this](Touch& touch) { toolTouchMove(touch); },
               .ended = [this](Touch& touch) { toolTouchEnd(touch); },
               .cancelled = [this](Touch& touch) { toolTouchCancel(touch); },
               .swallows = true});
}

void ToolManager::clear(bool forgetTools) {
    // Runs while currentTool_ is still set, since it stops the logic and restores the z order of
    // that tool.
    interrupt();
    currentTool_.reset();
    activeTool_.reset();
    lastTool_.reset();
    inTray_ = false;
    if (listener_) {
        listener_->remove();
    }
    removeFromParent();
    if (forgetTools) {
        tools_.clear();
        // What the tools' logics have added, such as the eyes' tap areas.
        removeAllChildren();
    }
}

void ToolManager::onExit() {
    interrupt();
    currentTool_.reset();
    Node::onExit();
}

void ToolManager::registerTool(Tool* tool) {
    if (!isRegistered() || tool == nullptr || std::count(tools_.begin(), tools_.end(), tool) > 0) {
        return;
    }
    tools_.emplace_back(tool);
    tool->refreshLogic(tool->getLogicCode());
    executeEffect(tool, tool->getDefaultState(), defaultNames_, false);
    // With tools at 3, 7 and 5 this ends at 7, and pickUp raises the tool in hand to 8.
    topZ_ = std::max(topZ_, tool->getLocalZOrder());
}

void ToolManager::unregisterTool(Tool* tool) {
    // The list may hold the last reference, and the tool is still needed below.
    const Ref<Tool> kept = tool;
    if (std::erase(tools_, tool) == 0) {
        return;
    }
    // Drops currentTool_ too if the active tool is the current one, so the test below comes after
    // it.
    exitActive();
    if (tool == currentTool_) {
        toolExit(false);
    }
    if (tool == lastTool_) {
        clearSavedTool();
    }
}

int ToolManager::isContain(const Names& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

OperateLogic* ToolManager::getLogic(int index) const {
    if (!hasIndex(logicNames_, index)) {
        logWarning("无效的逻辑处理下标:{}", index);
        return nullptr;
    }
    return createByName<OperateLogic>(logicNames_[index]);
}

void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool useActive) {
    if (!hasIndex(names, index)) {
        logWarning("无效的效果下标:{}", index);
        return;
    }
    const std::string& name = names[index];
    if (name == "none") {
        logInfo("无效果");
        return;
    }
    if (tool->isActionLock()) {
        return;
    }
    if (auto* effect = createByName<Effect>(name)) {
        effect->execute(tool, useActive);
    } else {
        logWarning("没有找到名为{}的效果", name);
    }
}

void ToolManager::exitActive() {
    // Emptied first, so that the logic and the effect below find no active tool and may set a new
    // one.
    const Ref<Tool> tool = std::exchange(activeTool_, nullptr).lock();
    if (!tool) {
        return;
    }
    if (tool == currentTool_) {
        unschedule(kHoldTimer);
        tool->setLocalZOrder(savedZ_);
        currentTool_.reset();
    }
    tool->executeLogicUp();
    runAfterEffect(tool);
}

bool ToolManager::toolTouchBegin(Touch& touch) {
    if (!isRegistered() || tools_.empty()) {
        return false;
    }
    cancelLeftOverTool();
    // Reset only now, because the after effect of a left-over tool still reads useActive_.
    useStarted_ = false;
    useActive_ = false;
    currentTool_ = findTouchedTool(touch);
    // A touch that hits nothing goes to the active tool; one that hits another tool ends the
    // active one first and gives it this touch to finish with.
    if (activeTool_ && !currentTool_) {
        currentTool_ = activeTool_;
        useActive_ = true;
    } else if (activeTool_ && activeTool_ != currentTool_) {
        activeTool_->setCurrentTouch(&touch);
        exitActive();
    }
    if (!currentTool_) {
        return false;
    }
    pickUp(touch);
    return true;
}

void ToolManager::toolTouchMove(Touch& touch) {
    const Ref<Tool> tool = getToolInHand();
    if (!tool) {
        return;
    }
    if (useStarted_) {
        tool->toolTouchMove(touch);
        tool->executeLogicMove(touch);
        tell(callbacks_.move, tool);
        return;
    }
    // Adds up the path, not the distance from the start: 6 points right and 6 back make 12, which
    // is a drag.
    movedDistance_ += touch.getDelta().length();
    if (movedDistance_ > kDragDistance) {
        startUseByMoving();
    }
}

void ToolManager::toolTouchEnd(Touch& touch) {
    movedDistance_ = 0;
    const Ref<Tool> tool = getToolInHand();
    // A tool given back by toolExitUse stays current here, and the next touch clears it as left
    // over.
    if (!tool) {
        return;
    }
    unschedule(kHoldTimer);
    tool->setLocalZOrder(savedZ_);
    tool->toolTouchEnd(touch);
    if (useStarted_) {
        finishUse(tool);
    } else if (isToolCanUse(tool)) {
        click(tool);
    } else {
        refuse();
    }
    currentTool_.reset();
}

void ToolManager::toolTouchCancel(Touch& touch) {
    // A cancelled touch ends like a stroke, never like a tap.
    if (getToolInHand() != nullptr) {
        useStarted_ = true;
    }
    toolTouchEnd(touch);
}

void ToolManager::stopExecuteMoveEffect(bool markStarted) {
    unschedule(kHoldTimer);
    useStarted_ = useStarted_ || markStarted;
}

void ToolManager::toolExitUse() {
    // Set first, so that tell stays silent while the logic is being stopped.
    inHand_ = false;
    interrupt();
    if (const Ref<Tool> tool = currentTool_.lock()) {
        runAfterEffect(tool);
        tool->setActionLock(false);
    }
}

void ToolManager::toolExit(bool runsAfterEffect) {
    inHand_ = false;
    interrupt();
    // interrupt needs the current tool, so it is forgotten only after that, yet before its after
    // effect runs.
    const Ref<Tool> tool = std::exchange(currentTool_, nullptr).lock();
    if (tool && runsAfterEffect) {
        runAfterEffect(tool);
    }
}

int ToolManager::addName(Names& names, const std::string& name) {
    if (isContain(names, name) < 0) {
        names.push_back(name);
    }
    return isContain(names, name);
}

bool ToolManager::isRegistered() const {
    if (getParent() == nullptr) {
        logWarning("ToolManager 未注册...");
    }
    return getParent() != nullptr;
}

Tool* ToolManager::findTouchedTool(Touch& touch) {
    // The tool registered first wins where several are hit, whatever their z order.
    for (Tool* tool : tools_) {
        if (tool->toolTouchBegin(touch)) {
            // Taken again, a locked tool would make any touch the second tap that buys it.
            lastTool_ = isToolCanUse(tool) ? tool : nullptr;
            return tool;
        }
    }
    const bool takenAgain =
        reusesLastTool_ && lastTool_ && lastTool_->isWithinReach() && isToolCanUse(lastTool_);
    return takenAgain ? lastTool_.get() : nullptr;
}

void ToolManager::pickUp(Touch& touch) {
    const Ref<Tool> tool = currentTool_.lock();
    movedDistance_ = 0;
    inHand_ = true;
    savedZ_ = tool->getLocalZOrder();
    tool->setLocalZOrder(topZ_ + 1);
    tool->setCurrentTouch(&touch);
    // In the tray the refusal is silent and the tool stays in hand without a timer, so a drag or
    // the end of the touch asks again.
    if (!isToolCanUse(tool)) {
        refuse();
        return;
    }
    executeEffect(tool, tool->getBeforeState(), beforeNames_, useActive_);
    // The before effect may have given the tool back, and then no use may start.
    if (getToolInHand() == tool) {
        scheduleOnce(kHoldTimer, kHoldSeconds, [this] { executeMoveEffect(); });
    }
}

void ToolManager::cancelLeftOverTool() {
    if (const Ref<Tool> tool = currentTool_.lock()) {
        // Sent before toolExit, so receivers still find the tool current.
        events().send(kCancelCurrentToolEvent, tool.get());
        toolExit(true);
    }
}

void ToolManager::executeMoveEffect() {
    if (const Ref<Tool> tool = getToolInHand()) {
        // pickUp has already asked whether the tool may be used. The begin callback comes after
        // the using effect here, but before it in startUseByMoving.
        useStarted_ = true;
        tool->executeLogicDown();
        runUsingEffect(tool);
        tell(callbacks_.begin, tool);
    }
}

void ToolManager::startUseByMoving() {
    const Ref<Tool> tool = getToolInHand();
    if (!isToolCanUse(tool)) {
        refuse();
        return;
    }
    stopExecuteMoveEffect(true);
    tool->executeLogicDown();
    tell(callbacks_.begin, tool);
    runUsingEffect(tool);
}

void ToolManager::finishUse(Tool* tool) {
    tool->executeLogicUp();
    // If the logic gave the tool back, its after effect was settled then and must not run twice.
    if (getToolInHand() == tool) {
        runAfterEffect(tool);
    }
    tell(callbacks_.end, tool);
}

void ToolManager::click(Tool* tool) {
    // A tap counts as a started use, so isExecuteMove is true for the handlers.
    stopExecuteMoveEffect(true);
    tool->executeLogicClick();
    tell(callbacks_.click, tool);
    // Looks at currentTool_ rather than the hand, so the effect also runs for a tool that the
    // handler gave back with toolExitUse.
    if (currentTool_ == tool) {
        executeEffect(tool, tool->getClickState(), clickNames_, useActive_);
    }
}

void ToolManager::refuse() {
    if (!inTray_) {
        const Ref<Tool> tool = currentTool_.lock();
        // Has to come before toolExitUse, because tell reaches only a tool in hand.
        tell(callbacks_.refused, tool);
        toolExitUse();
    }
}

// Stops all that the current tool has going, and lowers it among the others again.
void ToolManager::interrupt() {
    unschedule(kHoldTimer);
    if (currentTool_) {
        currentTool_->abortLogic();
        currentTool_->setLocalZOrder(savedZ_);
    }
}

bool ToolManager::isToolCanUse(Tool* tool) const {
    // A copy, because the check may replace the callbacks while it runs.
    const Check canUse = callbacks_.canUse;
    return !canUse || canUse(tool);
}

void ToolManager::tell(const Callback& callback, Tool* tool) const {
    if (callback && getToolInHand() == tool) {
        // Through a copy, because the handler may replace the callbacks.
        Callback{callback}(tool);
    }
}

void ToolManager::runUsingEffect(Tool* tool) const {
    if (getToolInHand() == tool) {
        executeEffect(tool, tool->getUsingState(), usingNames_, useActive_);
    }
}

void ToolManager::runAfterEffect(Tool* tool) const {
    // Unlike runUsingEffect, this does not ask for the tool to be in hand, since it also runs for
    // tools already given back.
    executeEffect(tool, tool->getAfterState(), afterNames_, useActive_);
}
