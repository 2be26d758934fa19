// The spa, first of the play areas: ten pages of tools wash the girl's hair and treat her face.
// The tools' logics do the painting and the foaming; this screen adds how she reacts.
// Building and leaving are in SpaScene.cpp, play in SpaScenePlay.cpp.
#pragma once

#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/common/ToolLocks.h"
#include "Classes/depends/module/spa/SpaLayer.h"
#include "Classes/scene/SpaNames.h"

class SpaScene : public SpaLayer, public PlayArea {
public:
    static engine::Scene* createScene();
    static SpaScene* create();

    SpaScene();
    ~SpaScene() override;
    bool init();

    bool onBackKeyDown() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void onRewardAdsStateChanged() override { toolLocks_.refresh(); }

private:
    // Building
    void initModel() override;
    void replaceModel() override;
    void preHideModel() override;
    void initTools();
    void initUi();
    static void initAnimation();
    static void addAnimationToCache(const std::string& key, const std::vector<std::string>& frames,
                                    int loops, bool restore, float delay);
    static engine::Action* getAnimateByKey(const std::string& key, bool reversed = false);

    void uiClick(engine::Widget* sender, engine::WidgetTouch type);
    void showPrompt();
    void removePrompt();

    // Locks
    void toolAdded(Tool* tool) override { toolLocks_.add(tool); }
    bool touchTool(Tool* tool) override { return ToolLocks::isUsable(tool); }
    void toolCanNotUse(Tool* tool) override { toolLocks_.tap(tool); }
    void onVideoUnlocked(const std::string& sort, long position) override {
        toolLocks_.unlocked(sort, position);
    }

    // Play
    void toolBegin(Tool* tool) override;
    void toolMove(Tool* tool) override;
    void toolEnd(Tool* tool) override;
    void logicDone(const LogicData& data) override;
    void pageChange(int page) override;

    // Null if the table has no tool there.
    Tool* getTool(spa::Step step) const;
    spa::Step stepOf(const Tool* tool) const;
    void handFoamOn(const Tool& soap, spa::Step shower) const;
    void wetHairIfMessy(float fadeOutSeconds, float fadeInSeconds);
    void dryHair();
    void changeHairTo(const char* bone);
    void closeEyes();
    void openEyes();
    void eyeMasksChanged(Tool* tool);
    void resetEyeMask();
    void sparkle(const char* particle);

    ToolLocks toolLocks_{*this};
    bool isEyeMaskOn_ = false;
    int lastPageIndex_ = 1;
};
