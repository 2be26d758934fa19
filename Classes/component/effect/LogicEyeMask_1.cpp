#include "Classes/component/effect/LogicEyeMask_1.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/animation/Bone.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"

using namespace engine;

// One eye, shared by all the eye-mask tools of a play area. It is a child of the tool manager,
// named after its bone, and so goes when the manager forgets the tools.
class EyeTapArea : public Node {
public:
    // Null for a bone that is null or shows nothing.
    static EyeTapArea* of(const Bone* bone) {
        if (bone == nullptr || bone->getDisplay() == nullptr) {
            return nullptr;
        }
        ToolManager* manager = ToolManager::getInstance();
        auto* eye = manager->getChildByName<EyeTapArea>(bone->getName());
        if (eye == nullptr) {
            eye = create<EyeTapArea>(*bone);
            manager->addChild(eye, kZ, bone->getName());
        }
        return eye;
    }

    bool init(const Bone& bone) {
        const Node* display = bone.getDisplay();
        setAnchorPoint(kAnchorCenter);
        setContentSize(display->getContentSize());
        setPosition(display->toWorld(display->getContentSize().center()));
        setScale(bone.getRestPose().scale.x, bone.getRestPose().scale.y);
        registerEvent();
        return true;
    }

    bool contains(Vec2 worldPoint) const { return getBoundingBox().contains(worldPoint); }
    void setMaskTool(Tool* tool) { maskTool_ = tool; }

private:
    static constexpr int kZ = 65534;

    // It swallows nothing, so that a tool can still be taken or used over the eye.
    void registerEvent() {
        input().addTouchListener(
            this, {.began = [this](Touch& touch) { return contains(touch.getLocation()); },
                   .ended = [this](Touch& touch) { reportTapAt(touch.getLocation()); }});
    }

    void reportTapAt(Vec2 worldPoint) const {
        if (contains(worldPoint)) {
            events().send(kMaskClickEvent, LogicData{maskTool_, getName()});
        }
    }

    Weak<Tool> maskTool_;
};

namespace {

const CreateDynamic kRegistered{"LogicEyeMask_1", createRuntime<LogicEyeMask_1>};

Sprite* pictureOf(const Bone* bone) {
    return bone != nullptr ? bone->getPicture() : nullptr;
}

void runAfterEffect(Tool* tool) {
    const ToolManager* manager = ToolManager::getInstance();
    ToolManager::executeEffect(tool, tool->getAfterState(), manager->getAfterNames(),
                               manager->isActive(tool));
}

}  // namespace

void LogicEyeMask_1::dataRefresh() {
    OperateLogic::dataRefresh();
    const std::vector<std::string> names = getListedBones();
    for (std::size_t side = 0; side < eyes_.size(); ++side) {
        eyes_[side] = side < names.size() ? EyeTapArea::of(findBone(names[side])) : nullptr;
    }
    taps_ = events().listen<LogicData>(kMaskClickEvent,
                                       [this](const LogicData& tap) { maskClicked(tap); });
}

void LogicEyeMask_1::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    EyeTapArea* eye = findEye(previous);
    Tool* tool = getTool();
    if (eye != nullptr && tool != nullptr && tool->getUseSprite()->getOpacity() != 0) {
        putOn(*eye, *tool);
    }
}

std::string LogicEyeMask_1::isInRect(Vec2 point) const {
    const EyeTapArea* eye = findEye(point);
    return eye != nullptr ? eye->getName() : kNoRect;
}

EyeTapArea* LogicEyeMask_1::findEye(Vec2 point) const {
    for (EyeTapArea* eye : eyes_) {
        if (eye != nullptr && eye->contains(point)) {
            return eye;
        }
    }
    return nullptr;
}

void LogicEyeMask_1::putOn(EyeTapArea& eye, Tool& tool) {
    Sprite* mask = pictureOf(findBone(eye.getName()));
    if (mask == nullptr || mask->getOpacity() != 0) {
        return;
    }
    // The tool's name says which of its pair this is, and so which one to give back.
    mask->setName(tool.getName());
    mask->setSpriteFrame(tool.getUseSprite()->getSpriteFrame());
    mask->setOpacity(255);
    tool.getUseSprite()->setOpacity(0);
    eye.setMaskTool(&tool);
    send(kLogicDoneEvent, eye.getName());
}

void LogicEyeMask_1::maskClicked(const LogicData& tap) {
    Tool* tool = getTool();
    Sprite* mask = pictureOf(findBone(tap.name));
    if (tool == nullptr || tap.tool != tool || mask == nullptr || mask->getOpacity() != 255) {
        return;
    }
    // A slow tap may have picked up the other mask of the pair, which has to go back first.
    Sprite* held = tool->getUseSprite();
    if (held->getOpacity() != 0) {
        runAfterEffect(tool);
        held->stopAllActions();
    }
    mask->setOpacity(0);
    tool->setName(mask->getName());
    held->setPosition(tool->toLocal(mask->toWorld(mask->getContentSize().center())));
    held->setOpacity(255);
    runAfterEffect(tool);
    send(kLogicDoneEvent, tap.name);
}
