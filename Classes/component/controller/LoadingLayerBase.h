// The part of a loading screen that deals with ads: it keeps `SceneManager` waiting while one that
// it asked for is open. It can also play a rewarded video, whose outcome it sends as the custom
// event `kRewardEvent` with a `RewardAdsInfo`.
#pragma once

#include "Classes/component/controller/AdsNotification.h"
#include "Classes/depends/ZolvexLibrary/ads/DelegateManager.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVAdsDelegate.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"
#include "engine/scene/Layer.h"

#include <string>

struct RewardAdsInfo {
    // Java's; empty when the request was refused.
    std::string name;
    bool skipped;
    RewardCode code;
    // What the video was asked for.
    std::string rewardName;
    long rewardIndex;
};

class LoadingLayerBase : public engine::Layer,
                         public ZVAdsDelegate,
                         public DelegateManager<ZVAdsDelegate> {
public:
    static constexpr const char* kRewardEvent = "reward_callback";
    // The newest loading screen. It outlives its scene, so that play areas can ask it for videos.
    static inline engine::Ref<LoadingLayerBase> _adInstance;

    static LoadingLayerBase* create() { return engine::create<LoadingLayerBase>(); }
    bool init();
    ~LoadingLayerBase() override;

    // Without a network there is an alert, and no outcome.
    void showRewardAd(const std::string& name, long index);
    void closeRewardAds(const std::string& name, int amount, bool skipped, RewardCode code);
    void rewardAdsCallBack(const AdsNotification& event);
    void rewardCallbackCheck() {}
    // Pushes this screen, and waits on it for an ad of that `ADS_TYPE`.
    void showAd(int type, bool flag);

    const std::string& getRewardName() const { return rewardName_; }
    void setRewardName(std::string name) { rewardName_ = std::move(name); }
    long getRewardIdx() const { return rewardIndex_; }
    void setRewardIdx(long index) { rewardIndex_ = index; }

    void onAdsLoaded(int type) override;
    void onAdsLoadFailed(int type, const std::string& message) override;
    void onAdsClicked(int type) override;
    void onAdsExpanded(int type) override;
    void onAdsCollapsed(int type) override;
    // The listener's own `onAdsRewarded` does nothing; this one is for the facade's callback slot.
    using ZVAdsDelegate::onAdsRewarded;
    void onAdsRewarded(const std::string& name, int amount, bool skipped);

    void onEnter() override;
    void onExit() override;

private:
    void registerAdsCallback();
    static void unRegisterAdsCallback();

    std::string rewardName_;
    long rewardIndex_ = 0;
    int requestedType_ = 0;
    bool mayRequestAd_ = true;
    bool adRequested_ = false;
};
