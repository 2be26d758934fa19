// The free store. Each row offers an item for a few videos, or coins once the child has them all.
// `AdsRewardDataManager` keeps the rows' progress, and `VideoRation` spaces the videos out.
#pragma once

#include "Classes/depends/ZolvexLibrary/ads/ZVAdsDelegate.h"
#include "Classes/rewards/VideoRation.h"
#include "Classes/ui/StudioLayer.h"

#include <map>

class AdsRewardLayer : public StudioLayer, public ZVAdsDelegate {
public:
    // Without a parent it opens on the running scene.
    static void show(engine::Node* parent);
    static AdsRewardLayer* create() { return engine::create<AdsRewardLayer>(); }
    bool init();
    ~AdsRewardLayer() override;

    // Whether a video may be watched now.
    static bool isRewardAdsReady();
    // The text that the layout gives a node for the game to read.
    static std::string getWidgetData(const engine::Node* node);

    void updateUI();
    std::int64_t getNextAdsTime() const { return ration_.secondsToWait(); }
    void updateCountDownTime(float seconds);
    // Counts a watched video for the row that asked for it.
    void dealAdsReward();
    static void showGetAnimation(int amount, const std::string& iconPath);
    void closeAdsRewardLayer();

    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;
    bool onBackKeyDown() override;
    void onAdsLoaded(int type) override;
    void onAdsRewarded(int type, const std::string& placement, int amount, bool skipped) override;

private:
    static void showProgress(engine::Node& row, bool mayWatch);
    void showOffer(engine::Node& row);
    void watchFor(const std::string& row);
    void takePrize(const std::string& row);

    VideoRation ration_;
    // The row whose video is being watched.
    std::string m_sRewardItemName;
    // What each row's icon shows in the layout, for when its last item has gone.
    std::map<std::string, engine::Ref<engine::Texture>> coinIcons_;
    bool closing_ = false;
};
