// The base of the spa and of the model chooser: a bone model whose bones are shown, hidden and
// faded one by one, a tray of tools, and a handler for everything that the tools report.
//
// A subclass builds its model in the three abstract steps, which run in the order in which they
// are declared, and then calls `loadTools`.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "Classes/ui/StudioLayer.h"
#include "engine/animation/BoneModel.h"
#include "engine/input/Listener.h"

class SpaLayer : public StudioLayer {
public:
    bool initWithNoFile();
    bool initWithFile(const std::string& path);
    bool initWithCSBFile(const std::string& path);

    engine::BoneModel* getModel() const { return model_; }
    ToolPageControl* getTray() const { return toolPageControl_; }
    // Makes the tray, which the caller has to place and add.
    ToolPageControl* loadTools(const std::string& path, float height, float marginBottom);

    // Bones. Hiding one only makes its display transparent.

    // True for a name that is no bone.
    bool isBoneShow(const std::string& bone) const;
    void showBone(const std::string& bone) { setBoneOpacity(bone, 255); }
    void hideBone(const std::string& bone) { setBoneOpacity(bone, 0); }
    void changeBoneSkin(const std::string& bone, const std::string& imagePath);
    // A paint canvas is emptied, and still counts as shown.
    void fadeBoneSkinOut(const std::string& bone, float seconds);
    // A paint canvas is left alone.
    void fadeBoneSkinIn(const std::string& bone, float seconds);
    // Shows the bone and runs the action on its display.
    void runBoneAction(const std::string& bone, engine::Action* action);
    void stopBoneAllAction(const std::string& bone);

    bool onBackKeyDown() override { return true; }
    void onEnter() override;
    // Neither is passed on to the children.
    void onEnterTransitionFinished() override {}
    void onExitTransitionStarted() override {}

protected:
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void preHideModel() = 0;

    virtual void toolAdded(Tool* /*tool*/) {}
    virtual bool touchTool(Tool* /*tool*/) { return true; }
    virtual void toolCanNotUse(Tool* /*tool*/) {}
    virtual void toolBegin(Tool* tool);
    virtual void toolMove(Tool* /*tool*/) {}
    virtual void toolEnd(Tool* /*tool*/) {}
    virtual void logicBegin(const LogicData& /*data*/) {}
    virtual void logicMove(const LogicData& /*data*/) {}
    virtual void logicDone(const LogicData& /*data*/) {}
    // Clears away the paint and the foam of the page that is left.
    virtual void pageChange(int page);

    void setModel(engine::BoneModel* model) { model_ = model; }
    void setCurPageIndex(int page) { curPageIndex_ = page; }

private:
    bool setUpAfter(bool baseSucceeded);
    engine::Subscription listen(const char* event, void (SpaLayer::*handler)(const LogicData&));
    bool hasModel() const;
    engine::Node* findDisplay(const std::string& bone) const;
    void setBoneOpacity(const std::string& bone, int opacity);

    engine::Subscription logicDoneListener_;
    engine::Subscription logicBeginListener_;
    engine::Subscription logicMoveListener_;
    engine::Ref<engine::BoneModel> model_;
    engine::Ref<ToolPageControl> toolPageControl_;
    // The page whose paint and foam are on the model.
    int curPageIndex_ = 1;
};
