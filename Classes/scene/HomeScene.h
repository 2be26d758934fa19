// The title screen. Its play button draws the curtain on the opening story, which ends on the map.
// The story's steps are in HomeSceneStory.cpp.
#pragma once

#include "Classes/BuildSettings.h"
#include "Classes/component/helper/RunState.h"
#include "Classes/ui/UIButtonLayer.h"

class HomeScene : public StudioLayer {
public:
    static engine::Scene* createScene() { return sceneWithScreen(create(), "HomeScene"); }
    static HomeScene* create() { return engine::create<HomeScene>(); }
    // With an empty `registration` there is no such line.
    bool init(std::string_view registration = siteRegistration());

    // Hears the bar's buttons and the screen's own.
    void btnClick(engine::Widget* sender, engine::WidgetTouch type);
    // Opens the age-rating tips, unless they are open.
    void ageCSB();
    void onICPTouched(engine::Widget* sender, engine::WidgetTouch type);
    static void nodeAttachUnderline(engine::Node* node);
    // The amount is the one that waits in `GameData`.
    void onIntegralWallReward(const engine::Object* payload);

    bool onBackKeyDown() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    // Whether this run has yet to ask for its one cross-promotion.
    static PerRun<bool> _isFirstHome;

    ButtonCallback toBtnClick();
    engine::Button* addButton(const std::string& name, const std::string& picture);
    void addPictures();
    void addMoreGamesButton();
    void addHealthAdvice();
    void addSiteRegistration();
    void hideAdvice();
    void closeTips();

    void prepareStory();
    void showStoryBegan();
    void showStory();
    void addShowStoryDialog();
    void offerSkip();
    static void endStory();

    std::string registration_;
    // The button bar, which lies in `getUILayer()`.
    engine::Ref<UIButtonLayer> uiLayer_;
    engine::Ref<engine::Sprite> bottomBg_;
    engine::Ref<engine::Button> ageButton_;
    engine::Ref<engine::Button> skipButton_;
    engine::Ref<engine::Node> adviceBg_;
    engine::Ref<engine::Node> adviceLabel_;
    engine::Weak<engine::Node> tipsLayer_;
    engine::Weak<engine::Timeline> tipsTimeline_;
    // Loaded ahead and held, so that the story starts without a hitch.
    std::vector<engine::Ref<engine::Texture>> storyTextures_;
};
