/*
 * Connects a tray of tools to a bone model and works on the displays of single bones. Setting up
 * runs the subclass's model steps and then subscribes to the logic events; the tools' own
 * callbacks are claimed on entering the stage. Bone methods go through `findDisplay`, which copes
 * with a missing model, bone or display. Fades and actions need a display that is marked as
 * running, which the helpers below switch on and off. The page index records whose results are to
 * be cleared when the tray turns.
 */
#include "Classes/depends/module/spa/SpaLayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Events.h"

using namespace engine;

namespace {

// A display is not on stage, so its actions advance only while it is marked as running by hand.
void runOnDisplay(Node& display, Action* action) {
    // Entering twice without an exit between would upset the node's running state, so a display
    // already running is left as it is. `rest` makes the matching exit.
    if (!display.isRunning()) {
        display.onEnter();
    }
    display.runAction(action);
}

void rest(Node& display) {
    display.stopAllActions();
    if (display.isRunning()) {
        display.onExit();
    }
}

void fadeDisplay(Node& display, int opacity, float seconds) {
    // An earlier fade or action is stopped first, or the two would go on changing the display
    // together. When the fade ends, the display is put back to rest.
    display.stopAllActions();
    runOnDisplay(display, act::sequence(act::fadeTo(seconds, opacity),
                                        act::call([&display] { rest(display); })));
}

}  // namespace

bool SpaLayer::initWithNoFile() {
    return setUpAfter(CFLayer::init());
}

bool SpaLayer::initWithFile(const std::string& path) {
    return setUpAfter(StudioLayer::initWithFile(path));
}

bool SpaLayer::initWithCSBFile(const std::string& path) {
    return setUpAfter(StudioLayer::initWithCSBFile(path));
}

ToolPageControl* SpaLayer::loadTools(const std::string& path, float height, float marginBottom) {
    const auto onPageChange = [self = Weak(this)](int page) {
        if (self) {
            self->pageChange(page);
        }
    };
    // The tray is handed the model as it is now, so `setModel` has to come before this call.
    toolPageControl_ = loadToolTray(path, height, marginBottom, model_, onPageChange,
                                    [this](Tool* tool) { toolAdded(tool); });
    // The tray may open on a page other than the default 1; without this the first turn would
    // clear the wrong page.
    curPageIndex_ = toolPageControl_->getCurPageIndex();
    return toolPageControl_;
}

bool SpaLayer::isBoneShow(const std::string& bone) const {
    // An unknown bone counts as shown, but with no model at all, or a bone that has no display,
    // the answer is false.
    if (model_ && model_->getBone(bone) == nullptr) {
        return true;
    }
    const Node* display = findDisplay(bone);
    return display != nullptr && display->getOpacity() != 0;
}

void SpaLayer::changeBoneSkin(const std::string& bone, const std::string& imagePath) {
    if (hasModel()) {
        KRHelper::changeBoneSkin(model_, bone, imagePath);
    }
}

void SpaLayer::fadeBoneSkinOut(const std::string& bone, float seconds) {
    Node* display = findDisplay(bone);
    if (display == nullptr || !isBoneShow(bone)) {
        return;
    }
    // A canvas loses its paint rather than its opacity, so that later strokes can still be seen.
    // Other displays fade to 0 and then count as hidden.
    if (auto* canvas = dynamic_cast<ScribbleArmatureNode*>(display)) {
        canvas->fadeAway(seconds);
    } else {
        fadeDisplay(*display, 0, seconds);
    }
}

void SpaLayer::fadeBoneSkinIn(const std::string& bone, float seconds) {
    Node* display = findDisplay(bone);
    if (display != nullptr && dynamic_cast<ScribbleArmatureNode*>(display) == nullptr) {
        fadeDisplay(*display, 255, seconds);
    }
}

void SpaLayer::runBoneAction(const std::string& bone, Action* action) {
    if (Node* display = findDisplay(bone)) {
        // A hidden bone has opacity 0, at which a move or a turn would run unseen.
        showBone(bone);
        runOnDisplay(*display, action);
    }
}

void SpaLayer::stopBoneAllAction(const std::string& bone) {
    if (Node* display = findDisplay(bone)) {
        rest(*display);
    }
}

void SpaLayer::onEnter() {
    StudioLayer::onEnter();
    ToolManager* tools = ToolManager::getInstance();
    // The tool manager is shared, so the layer claims the callbacks on each entry, in case another
    // layer has set its own meanwhile. `whileAlive` ties them to this layer's life.
    tools->setToolBeginCallback(whileAlive(this, &SpaLayer::toolBegin));
    tools->setToolMoveCallback(whileAlive(this, &SpaLayer::toolMove));
    tools->setToolEndCallback(whileAlive(this, &SpaLayer::toolEnd));
    tools->setTouchToolCallback(whileAlive(this, &SpaLayer::touchTool));
    tools->setToolNotUseCallback(whileAlive(this, &SpaLayer::toolCanNotUse));
}

void SpaLayer::toolBegin(Tool* tool) {
    // A refusal from `touchTool` ends the tool's use at once. A subclass that overrides this
    // method loses that check unless it calls this one.
    if (!touchTool(tool)) {
        ToolManager::getInstance()->toolExitUse();
    }
}

void SpaLayer::pageChange(int page) {
    // The index moves on even when nothing is cleared. Turning from page 1 to page 3 clears the
    // results of the tools on page 1.
    const int left = std::exchange(curPageIndex_, page);
    if (left == page || !toolPageControl_) {
        return;
    }
    for (const Tool* tool : toolPageControl_->getTools(left)) {
        if (OperateLogic* logic = tool->getLogic()) {
            logic->clearResults();
        }
    }
}

bool SpaLayer::setUpAfter(bool baseSucceeded) {
    if (baseSucceeded) {
        // The steps are virtual, so they run here and not in a constructor, where the subclass's
        // versions would not be reached.
        initModel();
        replaceModel();
        preHideModel();
        logicDoneListener_ = listen(kLogicDoneEvent, &SpaLayer::logicDone);
        logicBeginListener_ = listen(kLogicBeginEvent, &SpaLayer::logicBegin);
        logicMoveListener_ = listen(kLogicMoveEvent, &SpaLayer::logicMove);
    }
    return baseSucceeded;
}

Subscription SpaLayer::listen(const char* event, void (SpaLayer::*handler)(const LogicData&)) {
    // Calling through a member pointer still dispatches virtually, so a subclass's override gets
    // the event.
    return events().listen<LogicData>(
        event, [this, handler](const LogicData& data) { (this->*handler)(data); });
}

// Logs when there is no model, for callers about to change something; mere queries use
// `findDisplay`, which stays quiet.
bool SpaLayer::hasModel() const {
    if (!model_) {
        logWarning("模特未初始化...");
    }
    return model_ != nullptr;
}

Node* SpaLayer::findDisplay(const std::string& bone) const {
    const Bone* found = model_ ? model_->getBone(bone) : nullptr;
    return found != nullptr ? found->getDisplay() : nullptr;
}

void SpaLayer::setBoneOpacity(const std::string& bone, int opacity) {
    if (Node* display = hasModel() ? findDisplay(bone) : nullptr) {
        display->setOpacity(opacity);
    }
}
