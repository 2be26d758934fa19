// The cake area. On the tray's first page the child chooses a cake and its stand, on the second
// she trims it and smears cream on, and on the third every pick becomes a loose `DecoSprite` that
// she places herself. A piece that is dropped clear of the cake goes away.
#pragma once

#include "Classes/depends/module/common/ItemLocks.h"
#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/common/ToolLocks.h"
#include "Classes/depends/module/makeup/DecoSprite.h"
#include "Classes/depends/module/makeup/MakeUpLayer.h"

struct LogicData;

class DecorateCake : public MakeUpLayer, public PlayArea {
public:
    static engine::Scene* createScene();
    static DecorateCake* create();
    DecorateCake();
    ~DecorateCake() override;
    bool init();

    void showGrid() override;
    void hideGrid() override;
    void itemClick(GridView* grid, long position) override;
    std::string getMakeUpRootPath() const override { return "content/cake"; }

    void pageChange(int page) override;
    void toolAdded(Tool* tool) override { toolLocks_.add(tool); }
    bool touchTool(Tool* tool) override { return ToolLocks::isUsable(tool); }
    void toolCanNotUse(Tool* tool) override { toolLocks_.tap(tool); }
    void toolMove(Tool* tool) override;
    void toolClick(Tool* tool) override;

    void onRewardAdsStateChanged() override;
    bool onBackKeyDown() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    enum Page : int { kBaking = 1, kIcing, kDecorating };
    static constexpr int kCreamTool = 2;
    static constexpr float kVideoDelay = 0.5F;

    // DecorateCake.cpp: building the screen, its buttons and its tools
    void initModel() override;
    void replaceModel() override {}
    void initSaveBoneNames(std::vector<std::string>& /*names*/) override {}
    void initGridAndAdapter() override { initUI(); }
    void initUI();
    void initTray();

    void uiClick(engine::Widget* sender, engine::WidgetTouch type);
    void previewChanged(bool isShown);
    void beforCallBack(const LogicData& data);
    void onVideoUnlocked(const std::string& sort, long position) override;

    // DecorateCakePicks.cpp: the grid, what its items do, and the hints that follow them
    // Answers whether the grid may be shown or hidden now. A refusal holds for one request.
    bool mayMoveGrid() { return std::exchange(canSwitchGrid_, true); }
    void putOnCake(const std::string& category, long position);
    void addPiece(const std::string& category, long position);
    void decoRemove(DecoSprite* piece);

    void showPrompt();
    void removePrompt();
    void showPromptDeco();
    void removePromptDeco();
    // Takes the pinch hint away, and calls off one that is still to come.
    void forgoPromptDeco();

    bool canSwitchGrid_ = true;
    engine::Rect cakeRect_;
    engine::Weak<engine::Node> handPrompt_;
    engine::Weak<engine::Node> zoomPrompt_;
    engine::Weak<DecoSprite> currentDeco_;
    ToolLocks toolLocks_{*this, ToolLocks::Prices::Ignored};
    ItemLocks itemLocks_{*this, *this, kVideoDelay};
    FirstPicks firstPicks_{*this};
    FirstPicks firstPieces_{*this};
};
