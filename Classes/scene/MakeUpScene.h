// The make-up area. The girl sits behind a tray of ten pages: tools paint looks onto her face, the
// grid puts on hair and jewellery, and a cotton pad wipes off whatever the present page paints.
// On leaving, the paint is kept in `GameData` for the full-length figure to wear.
#pragma once

#include "Classes/component/helper/RunState.h"
#include "Classes/depends/module/common/ItemLocks.h"
#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/common/ToolLocks.h"
#include "Classes/depends/module/makeup/MakeUpLayer.h"

class MakeUpScene : public MakeUpLayer, public PlayArea {
public:
    // The pages of the tool table, many of which the scene treats in a way of their own.
    enum Page : int {
        kEyeColour = 1,
        kBrowsAndLashes,
        kLinerAndShadow,
        kGlitter,
        kBlush,
        kRouge,
        kLipGloss,
        kFacePaint,
        kHair,
        kJewellery,
    };

    static engine::Scene* createScene();
    static MakeUpScene* create();
    MakeUpScene();
    ~MakeUpScene() override;
    bool init();

    void showGrid() override;
    void hideGrid() override { slideGridOut(); }
    void changeGridData(const std::string& category) override;
    void itemClick(GridView* grid, long position) override;
    bool changeClothes(const std::string& category, long index) override;

    void pageChange(int page) override;
    void toolAdded(Tool* tool) override;
    bool touchTool(Tool* tool) override { return ToolLocks::isUsable(tool); }
    void toolCanNotUse(Tool* tool) override { toolLocks_.tap(tool); }
    void toolBegin(Tool* tool) override;
    void toolMove(Tool* tool) override;
    void toolEnd(Tool* tool) override;
    void toolClick(Tool* tool) override;

    void onRewardAdsStateChanged() override;
    bool onBackKeyDown() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    static constexpr float kVideoDelay = 0.5F;
    static constexpr int kBrowPencil = 1;
    static constexpr int kMascara = 2;
    static constexpr const char* kBrowCategory = "h_eyebrow";
    static constexpr const char* kTowelBone = "towel_on_hair_1";

    // MakeUpScene.cpp: building the screen, its buttons and its pages
    void initModel() override;
    void replaceModel() override;
    void initSaveBoneNames(std::vector<std::string>& names) override;
    void initGridAndAdapter() override { initUi(); }
    void initUi();
    // Unlike the spa, this area has no frame animations to cache.
    static void initAnimation() {}
    void initRemover();
    void paintOwnBrows();

    void uiClick(engine::Widget* sender, engine::WidgetTouch type);
    void previewChanged(bool isShown);
    void zoomFor(int page);
    void aimRemoverAt(int page);
    void showRemoverTable() { removerTable_->slideIn(); }
    void hideRemoverTable() { removerTable_->slideOut(); }
    void placeRemoverTable(int page);
    void showPrompt();
    void removePrompt();

    // MakeUpScenePlay.cpp: using tools and picking items
    int getPage() const { return getTray()->getCurPageIndex(); }
    bool pageHasGrid() const { return getPage() != kRouge && getPage() != kLipGloss; }
    // Both answer whether the tool is one of that page's colours.
    bool changeRougeIndex(Tool* tool) { return useColourOfPosition(tool, kRouge); }
    bool changeLipRougeIndex(Tool* tool) { return useColourOfPosition(tool, kLipGloss); }
    bool useColourOfPosition(Tool* tool, Page page);
    bool deservesPraise(const Tool* tool) const;
    void tintCurrentTool(const std::string& category, long position);
    void celebratePick(const std::string& category);
    void onVideoUnlocked(const std::string& sort, long position) override;

    // The hand shows how to play once in each run of the app.
    static PerRun<bool> _isFirstPrompt;

    engine::Ref<SlidingPanel> removerTable_;
    engine::Ref<Tool> removerTool_;
    ToolLocks toolLocks_{*this};
    ItemLocks itemLocks_{*this, *this, kVideoDelay};
    FirstPicks firstPicks_{*this};
};
