/*
 * Keeps three sprites of a draggable thing in step with a touch and passes its use on to a logic.
 * The manager hands over a touch through toolTouchBegin or setCurrentTouch, then calls the
 * executeLogic methods for down, move, up or click. A move places the use sprite under the finger,
 * turns the response point into world coordinates, gives that to the logic, and then marks a cell
 * of the coverage grid. initTool must succeed before any call that works on the sprites, since
 * they are used unchecked.
 */
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kNormalZ = 10;
constexpr int kSelectZ = 20;
constexpr int kUseZ = 30;
constexpr int kTouchableZLimit = 1000;

constexpr int kGlideTag = 1;
constexpr float kGlideSeconds = 0.3F;

// Scale and rotation are ignored.
bool isInNode(const Node& node, Vec2 worldPoint) {
    return node.isVisible() && Rect(node.toWorld({}), node.getContentSize()).contains(worldPoint);
}

// Only the layers between the sprites take touches.
bool isTouchableZ(int z) {
    // For example, 15 takes touches, while 10, 20, 30, -1 and 1000 do not.
    return z >= 0 && z < kTouchableZLimit && z != kNormalZ && z != kSelectZ && z != kUseZ;
}

}  // namespace

Tool* Tool::create(const std::string& defaultImg, const std::string& selectImg,
                   const std::string& useImg) {
    auto* tool = engine::create<Tool>();
    return tool->initTool(defaultImg, selectImg, useImg) ? tool : nullptr;
}

bool Tool::initTool(const std::string& defaultImg, const std::string& selectImg,
                    const std::string& useImg) {
    if (defaultImg.empty()) {
        logWarning("normal image shold not be nullptr!");
        return false;
    }
    setAnchorPoint(kAnchorCenter);
    normal_ = addSprite(defaultImg, kNormalZ);
    select_ = addSprite(selectImg, kSelectZ);
    use_ = addSprite(useImg, kUseZ);
    setContentSize(normal_->getContentSize());
    for (Node* sprite : getChildren()) {
        sprite->setPosition(getContentSize().center());
    }
    setDragPoint({});
    showPressed(false);
    return true;
}

Tool::~Tool() {
    if (logic_) {
        // Others may still hold the logic, so it is cut loose before the tool is gone.
        logic_->detach();
    }
}

std::string Tool::getConfigData(const std::string& key) const {
    const auto found = config_.find(key);
    return found == config_.end() ? "" : found->second;
}

void Tool::insertConfigData(const std::string& key, const std::string& value) {
    config_[key] = value;
}

void Tool::refreshLogic(int index) {
    ToolManager* manager = ToolManager::getInstance();
    OperateLogic* logic = manager->getLogic(index);
    if (logic == nullptr) {
        return;
    }
    // The new logic is in hand before the old one is detached, so a failed lookup changes nothing.
    // It learns its tool and parent before its data.
    if (logic_) {
        logic_->detach();
    }
    logic_ = logic;
    logic->setToolAndNode(this, manager->getParent());
    logic->setData(&bean_);
}

void Tool::setLogicData(const ToolBean& bean) {
    bean_ = bean;
    if (logic_) {
        logic_->setData(&bean_);
    }
}

void Tool::addSlefChild(Node* child, bool touchable) {
    addChild(child);
    if (touchable && child != nullptr &&
        std::count(touchableChildren_.begin(), touchableChildren_.end(), child) == 0) {
        touchableChildren_.emplace_back(child);
    }
}

void Tool::saveOriginPos() {
    originDefault_ = normal_->getPosition();
    originSelect_ = select_->getPosition();
    originUse_ = use_->getPosition();
}

Vec2 Tool::getUseOffset(Vec2 share) const {
    // With the anchor at (0, 0), a share of (0.5, 0.5) of an 80 by 40 sprite gives (40, 20).
    const Vec2 offset = share - use_->getAnchorPoint();
    const Size size = use_->getContentSize();
    return {offset.x * size.width, offset.y * size.height};
}

void Tool::moveUseToTouchPos(bool glide) {
    if (glide) {
        glideUseToTouchPos(kGlideSeconds);
    } else if (touch_) {
        holdUseAt(touch_->getLocation());
    }
}

void Tool::glideUseToTouchPos(float seconds) {
    if (touch_) {
        // Only one glide runs at a time. It heads for where the touch is now and does not follow
        // it.
        use_->stopActionsByTag(kGlideTag);
        use_->runAction(act::moveTo(seconds, toLocal(touch_->getLocation())), kGlideTag);
    }
}

void Tool::stopToolAction() {
    stopAllActions();
    normal_->stopAllActions();
    select_->stopAllActions();
    use_->stopAllActions();
}

bool Tool::isTouchTool(Vec2 worldPoint) const {
    const auto isHitChild = [worldPoint](const Node* child) {
        return isTouchableZ(child->getLocalZOrder()) && isInNode(*child, worldPoint);
    };
    // The active tool's use sprite lies on the model, where a touch means "go on", not "put away".
    return isInNode(*normal_, worldPoint) || isInNode(*select_, worldPoint) ||
           (isInNode(*use_, worldPoint) && !ToolManager::getInstance()->isActive(this)) ||
           std::ranges::any_of(touchableChildren_, isHitChild);
}

bool Tool::toolTouchBegin(Touch& touch) {
    if (!isWithinReach()) {
        return false;
    }
    // A miss also drops the touch kept from before.
    touch_ = isTouchTool(touch.getLocation()) ? &touch : nullptr;
    return touch_ != nullptr;
}

void Tool::toolTouchMove(Touch& touch) {
    touch_ = &touch;
    holdUseAt(touch.getLocation());
}

void Tool::executeLogicDown() {
    // The local reference keeps the logic alive if its own call has the tool change logic.
    if (const Ref<OperateLogic> logic = logic_) {
        logic->touchDown(getReponsePos());
    }
}

void Tool::executeLogicMove(Touch& touch) {
    // The sprite is put at both ends of the step, so that both response points are measured alike.
    // If the response point lies 20 above the finger, a touch from (100, 50) to (110, 50) gives
    // the logic (100, 70) and (110, 70).
    holdUseAt(touch.getPreviousLocation());
    const Vec2 previous = getReponsePos();
    holdUseAt(touch.getLocation());
    if (const Ref<OperateLogic> logic = logic_) {
        logic->touchMove(previous, getReponsePos());
    }
    if (coverageOn_) {
        precentMove();
    }
}

void Tool::executeLogicUp() {
    if (const Ref<OperateLogic> logic = logic_) {
        logic->touchEnd(getReponsePos());
    }
    if (coverageOn_) {
        precentEnd();
    }
}

void Tool::executeLogicClick() {
    if (const Ref<OperateLogic> logic = logic_) {
        logic->touchClick(getReponsePos());
    }
}

void Tool::abortLogic() {
    if (logic_) {
        logic_->stopUse();
    }
    // Empties the grid even while coverage is switched off.
    precentEnd();
}

void Tool::setPrecentRect(const Rect& rect) {
    coverageRect_ = rect;
    // A rectangle of 200 by 100 gives cells of 20 by 10.
    setPerCellSize(rect.size / kGridSide);
    covered_.reset();
}

Sprite* Tool::addSprite(const std::string& path, int z) {
    auto* sprite = engine::create<Sprite>();
    if (!path.empty()) {
        sprite->setTexture(path);
    }
    addChild(sprite, z);
    return sprite;
}

void Tool::showPressed(bool pressed) {
    normal_->setVisible(!pressed);
    select_->setVisible(pressed);
    use_->setVisible(pressed);
}

void Tool::holdUseAt(Vec2 worldPoint) {
    // Moves add up, so what is left of a glide would carry the sprite past the finger.
    use_->stopActionsByTag(kGlideTag);
    use_->setPosition(toLocal(worldPoint));
}

Vec2 Tool::useShareToWorld(Vec2 share) const {
    const Size size = use_->getContentSize();
    return use_->toWorld({size.width * share.x, size.height * share.y});
}

void Tool::precentMove() {
    const Vec2 point = getReponsePos();
    // The empty checks also keep the divisions below from dividing by zero.
    if (coverageRect_.isEmpty() || cellSize_.isEmpty() || !coverageRect_.contains(point)) {
        return;
    }
    const Vec2 offset = point - coverageRect_.origin;
    // In cells of 20 by 10, an offset of (45.7, 12.2) gives column 2, row 1 and cell 12.
    const auto column = static_cast<int>(std::trunc(offset.x) / cellSize_.width);
    const auto row = static_cast<int>(std::trunc(offset.y) / cellSize_.height);
    const int cell = row * kGridSide + column;
    // setPerCellSize can make the cells too small to fill the rectangle, so a row can lie past the
    // end of the grid. A cell counts once per stroke.
    if (cell >= kCellCount || covered_[cell]) {
        return;
    }
    covered_[cell] = true;
    ++coveredCount_;
    // A copy is called, so the listener may replace itself. With 25 cells covered it gets 0.25.
    if (const CoverageListener listener = coverageListener_) {
        listener(this, static_cast<float>(coveredCount_) / kCellCount);
    }
}

void Tool::precentEnd() {
    coveredCount_ = 0;
    covered_.reset();
}
