// Routes touches to the tools of the current play area. It decides which tool a touch takes and
// when its use starts, drives its logic, runs its effects, and tells the screen.
//
//     auto* tools = ToolManager::getInstance();
//     tools->takeOver(content);                                          // while being built
//     tools->setToolEndCallback(whileAlive(this, &SpaLayer::toolEnd));   // on entering the stage
//
// It follows one touch: idle, held, in use (after 0.3 s or 10 points), and perhaps given back.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "engine/input/Listener.h"

// Sent with the `Tool*` that a new touch finds still current.
inline constexpr const char* kCancelCurrentToolEvent = "cancel_current_tool";

// A tool callback that goes to a screen's handler, and does nothing once the screen has gone.
template <class Screen, class Owner, class Result>
std::function<Result(Tool*)> whileAlive(Screen* screen, Result (Owner::*handler)(Tool*)) {
    return [weak = engine::Weak<Screen>(screen), handler](Tool* tool) {
        const engine::Ref<Screen> alive = weak.lock();
        return alive ? (alive.get()->*handler)(tool) : Result();
    };
}

class ToolManager : public engine::Node {
public:
    using Callback = std::function<void(Tool*)>;
    using Check = std::function<bool(Tool*)>;
    using Names = std::vector<std::string>;

    // A touch that has moved further than this is no longer a tap.
    static constexpr float kDragDistance = 10;

    static ToolManager* getInstance();
    // The next `getInstance` makes a new one.
    static void releaseManager();

    // Belonging to a screen

    // Forgets the last screen's tools and callbacks, and registers under `parent`.
    void takeOver(engine::Node* parent);
    void registerManager(engine::Node* parent, int z);
    void unregisterManager() { removeFromParent(); }
    // Leaves its parent and stops listening. The callbacks and the lists of names stay.
    void clear(bool forgetTools);
    void onExit() override;

    // Gives the tool its logic and runs its default effect.
    void registerTool(Tool* tool);
    void unregisterTool(Tool* tool);

    void setToolBeginCallback(Callback callback) { callbacks_.begin = std::move(callback); }
    void setToolMoveCallback(Callback callback) { callbacks_.move = std::move(callback); }
    void setToolEndCallback(Callback callback) { callbacks_.end = std::move(callback); }
    void setToolClickCallback(Callback callback) { callbacks_.click = std::move(callback); }
    // May the tool be used? Without this callback, every tool may.
    void setTouchToolCallback(Check check) { callbacks_.canUse = std::move(check); }
    void setToolNotUseCallback(Callback callback) { callbacks_.refused = std::move(callback); }
    void clearToolfnCall() { callbacks_ = {}; }

    // Whether a touch that hits no tool takes the last one again.
    void setShouldSavedTool(bool reuse) { reusesLastTool_ = reuse; }
    void clearSavedTool() { lastTool_.reset(); }

    // Effects and logics by name. Each `add` gives the name's index, which stays good for the run.

    int addDefaultEffect(const std::string& name) { return addName(defaultNames_, name); }
    int addBeforeEffect(const std::string& name) { return addName(beforeNames_, name); }
    int addUsingEffect(const std::string& name) { return addName(usingNames_, name); }
    int addAfterEffect(const std::string& name) { return addName(afterNames_, name); }
    int addClickEffect(const std::string& name) { return addName(clickNames_, name); }
    int addLogic(const std::string& name) { return addName(logicNames_, name); }
    // The name's index, or -1.
    static int isContain(const Names& names, const std::string& name);
    const Names& getAfterNames() const { return afterNames_; }
    const Names& getClickNames() const { return clickNames_; }

    // A new logic, or null.
    OperateLogic* getLogic(int index) const;
    static void executeEffect(Tool* tool, int index, const Names& names, bool useActive);

    // The active tool: one that an effect has left out on the model, for any touch to take

    void enterActive(Tool* tool) { activeTool_ = tool; }
    using engine::Node::isActive;
    bool isActive(const Tool* tool) const { return tool != nullptr && tool == activeTool_; }
    void exitActive();

    // The touch, from the manager's own listener or passed on by the tray

    bool toolTouchBegin(engine::Touch& touch);
    void toolTouchMove(engine::Touch& touch);
    void toolTouchEnd(engine::Touch& touch);
    void toolTouchCancel(engine::Touch& touch);

    // The current tool, unless it has been given back.
    Tool* getToolInHand() const { return inHand_ ? currentTool_.get() : nullptr; }
    // While set, a refusal is kept quiet: the touch may only be meant to scroll the tray.
    void setToolInScroll(bool inTray) { inTray_ = inTray; }
    bool isExecuteMove() const { return useStarted_; }
    void stopExecuteMoveEffect(bool markStarted);
    // Gives the current tool back. It stays current, so `toolEnterUse` can take it up again.
    void toolExitUse();
    void toolEnterUse() { inHand_ = true; }
    // Gives it back and forgets it.
    void toolExit(bool runsAfterEffect);

private:
    struct Callbacks {
        Callback begin;
        Callback move;
        Callback end;
        Callback click;
        Check canUse;
        Callback refused;
    };

    static int addName(Names& names, const std::string& name);
    bool isRegistered() const;

    Tool* findTouchedTool(engine::Touch& touch);
    void pickUp(engine::Touch& touch);
    void cancelLeftOverTool();
    void executeMoveEffect();
    void startUseByMoving();
    void finishUse(Tool* tool);
    void click(Tool* tool);
    void refuse();
    void interrupt();

    bool isToolCanUse(Tool* tool) const;
    void runAfterEffect(Tool* tool) const;
    // Any step may end the tool's use, so these two act only if the tool is still in hand.
    void tell(const Callback& callback, Tool* tool) const;
    void runUsingEffect(Tool* tool) const;

    std::vector<engine::Ref<Tool>> tools_;
    Callbacks callbacks_;
    engine::Weak<engine::Listener> listener_;
    int topZ_ = 0;

    engine::Weak<Tool> activeTool_;
    engine::Weak<Tool> lastTool_;
    bool reusesLastTool_ = false;

    engine::Weak<Tool> currentTool_;
    int savedZ_ = 0;
    float movedDistance_ = 0;
    bool inHand_ = true;
    bool inTray_ = false;
    bool useStarted_ = false;
    // Whether the touch took the tool for being active, rather than by hitting it.
    bool useActive_ = false;

    Names defaultNames_;
    Names beforeNames_;
    Names usingNames_;
    Names afterNames_;
    Names clickNames_;
    Names logicNames_;
};
