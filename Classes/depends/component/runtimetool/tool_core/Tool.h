// One draggable thing of a play area: a shower, a towel, a lipstick. It is three sprites and some
// data. Its effects decide how it looks, its logic what it does, and the `ToolManager` when.
// Tools usually come from a table: see ToolTable.h and docs/tools.md.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolBean.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

#include <bitset>
#include <functional>
#include <map>

class OperateLogic;

class Tool : public engine::Node {
public:
    // Given the share of the coverage rectangle that this stroke has passed over.
    using CoverageListener = std::function<void(Tool*, float)>;

    // Null without a `defaultImg`; the other two may be empty.
    static Tool* create(const std::string& defaultImg, const std::string& selectImg,
                        const std::string& useImg);
    bool initTool(const std::string& defaultImg, const std::string& selectImg,
                  const std::string& useImg);
    ~Tool() override;

    // Its row of the table

    const std::string& getToolTag() const { return toolTag_; }
    void setToolTag(const std::string& tag) { toolTag_ = tag.empty() ? "tag" : tag; }

    // The extra columns. One that the row lacks reads as "".
    std::string getConfigData(const std::string& key) const;
    bool isContainConfigData(const std::string& key) const { return config_.contains(key); }
    void insertConfigData(const std::string& key, const std::string& value);

    // Shares of the use sprite: where it is held, where it acts, and where its particle shows.
    void setDragPoint(engine::Vec2 point) { use_->setAnchorPoint(point); }
    void setResponsePoint(engine::Vec2 point) { responsePoint_ = point; }
    void setActionPoint(engine::Vec2 point) { actionPoint_ = point; }

    // Indices into the manager's lists of names.
    int getDefaultState() const { return defaultState_; }
    int getBeforeState() const { return beforeState_; }
    int getUsingState() const { return usingState_; }
    int getAfterState() const { return afterState_; }
    int getClickState() const { return clickState_; }
    int getLogicCode() const { return logicCode_; }
    void setDefaultState(int index) { defaultState_ = index; }
    void setBeforeState(int index) { beforeState_ = index; }
    void setUsingState(int index) { usingState_ = index; }
    void setAfterState(int index) { afterState_ = index; }
    void setClickState(int index) { clickState_ = index; }
    void setLogicCode(int index) { logicCode_ = index; }

    // Logic

    OperateLogic* getLogic() const { return logic_; }
    // Keeps the old logic if the index gives no new one.
    void refreshLogic(int index);
    // The logic reads this very record, so changes to it reach the logic.
    ToolBean& getToolBean() { return bean_; }
    // Also has the logic set itself up again.
    void setLogicData(const ToolBean& bean);

    // Sprites: at rest, picked up, and following the finger

    engine::Sprite* getNormalSprite() const { return normal_; }
    engine::Sprite* getSelectSprite() const { return select_; }
    engine::Sprite* getUseSprite() const { return use_; }
    void updateNormalImg(const std::string& path) { normal_->setTexture(path); }
    void updateUseImg(const std::string& path) { use_->setTexture(path); }
    void onPressStateChangedToPressed() { showPressed(true); }
    void onPressStateChangedToNormal() { showPressed(false); }
    // With `touchable`, a touch on the child takes the tool.
    void addSlefChild(engine::Node* child, bool touchable);

    // Where the sprites rest, for effects to send them back to.
    void saveOriginPos();
    engine::Vec2 getOriginDefault() const { return originDefault_; }
    engine::Vec2 getOriginSelect() const { return originSelect_; }
    engine::Vec2 getOriginUse() const { return originUse_; }

    // In the world.
    engine::Vec2 getReponsePos() const { return useShareToWorld(responsePoint_); }
    engine::Vec2 getActionPos() const { return useShareToWorld(actionPoint_); }
    // From the use sprite's anchor to a share of it, in points.
    engine::Vec2 getUseOffset(engine::Vec2 share) const;

    // Each does nothing without a touch. A glide gives way as soon as the finger moves.
    void moveUseToTouchPos(bool glide);
    void glideUseToTouchPos(float seconds);
    void stopToolAction();

    // A locked tool cannot be hit and runs no effects. Effects lock it while they animate it.
    bool isActionLock() const { return actionLock_; }
    void setActionLock(bool locked) { actionLock_ = locked; }

    // Touch steps, for the manager

    engine::Touch* getCurrentTouch() const { return touch_; }
    void setCurrentTouch(engine::Touch* touch) { touch_ = touch; }
    bool isWithinReach() const { return !actionLock_ && isVisibleInTree(); }
    bool isTouchTool(engine::Vec2 worldPoint) const;
    bool toolTouchBegin(engine::Touch& touch);
    void toolTouchMove(engine::Touch& touch);
    void toolTouchEnd(engine::Touch& touch) { touch_ = &touch; }

    void executeLogicDown();
    void executeLogicMove(engine::Touch& touch);
    void executeLogicUp();
    void executeLogicClick();
    // Ends a stroke that is cut short, without reporting it as done.
    void abortLogic();

    // Coverage: a grid of 10 by 10 cells over a rectangle of the world, emptied after each stroke

    void setPrecentRect(const engine::Rect& rect);
    bool getPrecentEnable() const { return coverageOn_; }
    void setPrecentEnable(bool on) { coverageOn_ = on; }
    int getPrecentCount() const { return coveredCount_; }
    void setPrecentCount(int count) { coveredCount_ = count; }
    engine::Size getPerCellSize() const { return cellSize_; }
    void setPerCellSize(engine::Size size) { cellSize_ = size; }
    const CoverageListener& getPrecentDelegate() const { return coverageListener_; }
    void setPrecentDelegate(CoverageListener listener) { coverageListener_ = std::move(listener); }

private:
    static constexpr int kGridSide = 10;
    static constexpr int kCellCount = kGridSide * kGridSide;

    engine::Sprite* addSprite(const std::string& path, int z);
    void showPressed(bool pressed);
    void holdUseAt(engine::Vec2 worldPoint);
    engine::Vec2 useShareToWorld(engine::Vec2 share) const;
    void precentMove();
    void precentEnd();

    engine::Ref<engine::Sprite> normal_;
    engine::Ref<engine::Sprite> select_;
    engine::Ref<engine::Sprite> use_;
    engine::Vec2 originDefault_;
    engine::Vec2 originSelect_;
    engine::Vec2 originUse_;
    std::vector<engine::Ref<engine::Node>> touchableChildren_;
    engine::Ref<engine::Touch> touch_;
    bool actionLock_ = false;
    engine::Vec2 responsePoint_ = engine::kAnchorCenter;
    engine::Vec2 actionPoint_;

    std::string toolTag_;
    int defaultState_ = -1;
    int beforeState_ = -1;
    int usingState_ = -1;
    int afterState_ = -1;
    int clickState_ = -1;
    int logicCode_ = -1;
    ToolBean bean_;
    engine::Ref<OperateLogic> logic_;
    std::map<std::string, std::string> config_;

    engine::Rect coverageRect_;
    engine::Size cellSize_;
    std::bitset<kCellCount> covered_;
    int coveredCount_ = 0;
    bool coverageOn_ = false;
    CoverageListener coverageListener_;
};
