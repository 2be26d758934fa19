// The map: a wide picture with six places, each of which zooms into its play area when tapped. It
// also opens the model chooser and shows the reward pop-ups; those are in MapSceneMenus.cpp.
#pragma once

#include "Classes/component/controller/AdsNotification.h"
#include "Classes/component/helper/RunState.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/ParallaxScrollView.h"
#include "Classes/ui/UIButtonLayer.h"

#include <optional>

namespace engine {
class Skeleton;
}

class MapScene : public StudioLayer, public ZVRewardAdsDelegate {
public:
    static engine::Scene* createScene() { return sceneWithScreen(create(), "MapScene"); }
    static MapScene* create() { return engine::create<MapScene>(); }
    bool init();
    ~MapScene() override;

    // `index` is a row of `_modelInfos`, which says where the zoom ends, wherever the tap was. The
    // first zoom stands.
    void zoomEnterScene(engine::Vec2 point, std::size_t index);
    // Hears the bar's buttons and the map's own.
    void btnClick(engine::Widget* sender, engine::WidgetTouch type);
    // What the chooser reports: a girl's number, from 1.
    void onModelChosen(long model);
    // Points at the chooser's button, once ever.
    void showChooserGuide();

    // The video gift and the offer wall, which this edition does not bring up.
    void videoButtonEnter();
    void videoButtonExit();
    static void rewardCloseCallBack(const AdsNotification& notification);
    // The amount is the one that waits in `GameData`.
    void onIntegralWallReward(const engine::Object* payload);

    bool onBackKeyDown() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void onRewardAdsPlayed(const std::string& name, RewardCode code, bool skipped,
                           const std::string& rewardName, int rewardIndex, int amount) override;

private:
    enum class Chooser { Closed, Opening, Open, Closing };

    // Where the last map was left, so that the next opens there.
    static PerRun<engine::Vec2> _vOffset;
    // What only the first map of a run does.
    static PerRun<bool> _isFirstPrompt;
    static PerRun<bool> _isFirstInitModel;

    bool initUi();
    void initScrollView();
    void initMapBackground();
    void initMapModels();
    // For scenery apart from the places; this map has all of its own painted in.
    void initMapParts() {}
    void initEventListener();
    static void initializeModel();
    void showPrompt();

    void onTap(engine::Vec2 point);
    std::optional<std::size_t> areaAt(engine::Vec2 point) const;

    ButtonCallback toBtnClick();
    void showCurrentModel();
    void openChooser();
    void showSelectedModel();
    void hideSelectedModel();
    void showRewards();
    void showDailyBonus();
    void takeVideoGift();

    // The button bar, which lies in `getUILayer()`.
    engine::Ref<UIButtonLayer> uiLayer_;
    engine::Ref<CoinLayer> coinLayer_;
    engine::Ref<ParallaxScrollView> scrollView_;
    // One for each row of `_modelInfos`; null where the skeleton did not load.
    std::vector<engine::Ref<engine::Skeleton>> models_;
    engine::Weak<engine::Node> videoButton_;
    Chooser chooser_ = Chooser::Closed;
    bool isFirstEnter_ = true;
    bool isMoved_ = false;
    bool isZooming_ = false;
};
