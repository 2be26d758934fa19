// The broker of rewarded videos. A screen adds itself as a `ZVRewardAdsDelegate` and calls
// `showRewardAd`; the outcome reaches every listener on a later tick, never inside the call.
//
// Screens pause the music for a video. The broker resumes it however the request ends.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/ads/DelegateManager.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVAdsDelegate.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"

#include <string>

class QMRewardManager : public SingleTon<QMRewardManager>,
                        public ZVAdsDelegate,
                        public DelegateManager<ZVRewardAdsDelegate> {
public:
    QMRewardManager();
    ~QMRewardManager() override;

    // `rewardName` is an item's sort, or "freeDouble" or "freeGift", which are placements too.
    void showRewardAd(const std::string& rewardName, long rewardIndex);
    // Reports an outcome, for the request that is the latest when the report is delivered.
    void exitRewardAD(const std::string& name, int amount, bool skipped, RewardCode code);

    std::string getRewardName() const { return rewardName_; }
    void setRewardName(std::string name) { rewardName_ = std::move(name); }
    long getRewardIndex() const { return rewardIndex_; }
    void setRewardIndex(long index) { rewardIndex_ = index; }
    // Whether a video for an item was ready when last asked.
    bool getRewardAvailable() const { return rewardAvailable_; }
    void setRewardAvailable(bool available) { rewardAvailable_ = available; }

    void onAdsLoaded(int type) override;
    void onAdsLoadFailed(int type, const std::string& message) override;
    void onAdsCollapsed(int type) override;
    void onAdsRewarded(int type, const std::string& name, int amount, bool skipped) override;

private:
    void fail(RewardCode code) { exitRewardAD("", 0, true, code); }
    void refreshAvailability();

    std::string rewardName_;
    long rewardIndex_ = 0;
    bool rewardAvailable_;
};
