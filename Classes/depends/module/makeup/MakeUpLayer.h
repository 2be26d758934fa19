// The base of the play areas that decorate a bone model: make-up and cake. Each tool in the tray
// names a category; taking the tool opens that category's grid, and picking an item either tells
// the tool which look to paint or puts the item's pictures on the model.
//
// A subclass builds its model and grid in the four `init` and `replace` steps, which run in the
// order in which they are declared, and then calls `loadTools`.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/depends/module/common/GridLayer.h"
#include "Classes/depends/module/makeup/SlidingPanel.h"
#include "engine/animation/BoneModel.h"

#include <map>
#include <vector>

class MakeUpLayer : public GridLayer {
public:
    using SpriteMap = std::map<std::string, engine::Ref<engine::Sprite>>;

    bool initWithFile(const std::string& path);
    bool initWithCSBFile(const std::string& path);
    bool initWithNoFile();

    engine::BoneModel* getModel() const { return model_; }
    ToolPageControl* getTray() const { return tray_; }
    // The tool whose category the grid shows, or null.
    Tool* getCurrentTool() const { return currentTool_; }

    // Makes the tray, which the caller has to place and add.
    ToolPageControl* loadTools(const std::string& path, float trayHeight, float marginBottom);

    // Handlers

    virtual void clickCallback(engine::Widget* sender, engine::WidgetTouch type);
    void itemClick(GridView* grid, long position) override;
    virtual void pageChange(int page);
    virtual void toolAdded(Tool* tool);
    virtual bool touchTool(Tool* tool);
    virtual void toolCanNotUse(Tool* tool);
    virtual void toolBegin(Tool* tool);
    virtual void toolMove(Tool* tool);
    virtual void toolEnd(Tool* tool);
    // Opens the tool's grid, or closes it if it is open.
    virtual void toolClick(Tool* tool);

    // The model's pictures

    virtual std::string getMakeUpRootPath() const { return "content/makeup"; }
    std::string getIconPath(const std::string& category) const override;
    // Shows the item on the bones CATEGORY_1, CATEGORY_2 and so on. False if there are none.
    virtual bool changeClothes(const std::string& category, long index);
    void changeBoneSkin(const std::string& boneName, const std::string& imagePath);
    // Has all the bones of a category show nothing.
    void takeOff(const std::string& category);

    // What has been painted

    void setMakeUpSizeAndScale(engine::Size size, float scale);
    // The saved bones in one picture, with the model's origin `x` right of the middle of its bottom
    // edge and `y` above it. Like any render texture's picture, it is upside down.
    engine::Sprite* saveMakeUpSprite(float x, float y) const;
    // An upright view of a bone's canvas, which shows later strokes too; empty if it has none.
    engine::Sprite* getMakeUpSprite(const std::string& boneName) const;
    void saveMakeUpInMap(SpriteMap& sprites, bool mipmap) const;

    void showBoneTips(const std::string& boneName);
    void hideBoneTips();

    bool onBackKeyDown() override { return true; }
    void onEnter() override;
    // Neither is passed on to the children.
    void onEnterTransitionFinished() override {}
    void onExitTransitionStarted() override {}

protected:
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    // The bones of the snapshot, from back to front.
    virtual void initSaveBoneNames(std::vector<std::string>& names) = 0;
    virtual void initGridAndAdapter() = 0;

    // Reads the file afresh and makes its model this layer's; the caller places and adds it.
    // Null if the file has no such model.
    engine::BoneModel* loadModel(const std::string& path, const std::string& name);

    void forgetCurrentTool() { currentTool_.reset(); }

    // Where the hidden grid goes: in the panel, which carries it, or beside it in the UI layer,
    // where the subclass moves the two side by side.
    enum class GridPlace { InPanel, BesidePanel };
    // Adds the panel that waits beyond the right edge, and the hidden grid, which waits there too.
    void addItemPanel(GridPlace place = GridPlace::InPanel);
    SlidingPanel* getItemPanel() const { return gridBackground_; }
    // Puts the node, anchored on its right edge, at the panel's height with that edge `fromEdge`
    // inside the screen's right edge: a negative distance puts it beyond.
    static void placeAtPanelHeight(engine::Node* node, float fromEdge);
    // The grid appears and goes at once, while its panel slides.
    void slideGridIn();
    void slideGridOut();
    // Slides a hidden grid in and runs through its items; nudges one that is showing.
    void presentGrid();

private:
    bool setUpAfter(bool baseSucceeded);
    void openGridFor(Tool* tool);
    void showCurrentCategory();
    void nudgeGrid();

    engine::Size snapshotSize_;
    float snapshotScale_ = 1;
    std::vector<std::string> savedBoneNames_;
    engine::Ref<engine::BoneModel> model_;
    engine::Ref<ToolPageControl> tray_;
    engine::Ref<SlidingPanel> gridBackground_;
    engine::Weak<Tool> currentTool_;
};
