// Hears how a request for a rewarded video ended, on the main thread. Add one to `QMRewardManager`.
#pragma once

#include <string>

enum class RewardCode {
    Rewarded = 1,
    // The video was not available, or Java refused to start it.
    Failed = 2,
    NoNetwork = 3,
    // Nothing reports it, but screens accept it.
    AlsoRewarded = 5,
};

// Whether a video ran. It may still have been skipped.
constexpr bool isRewarded(RewardCode code) {
    return code == RewardCode::Rewarded || code == RewardCode::AlsoRewarded;
}

class ZVRewardAdsDelegate {
public:
    // A video has become ready, or is ready no longer.
    virtual void onRewardAdsStateChanged() {}
    // `name` and `amount` are Java's; `rewardName` and `rewardIndex` are what the screen asked for.
    // Every failure counts as skipped. A video that is closed early has no outcome at all.
    virtual void onRewardAdsPlayed(const std::string& /*name*/, RewardCode /*code*/,
                                   bool /*skipped*/, const std::string& /*rewardName*/,
                                   int /*rewardIndex*/, int /*amount*/) {}

protected:
    ~ZVRewardAdsDelegate() = default;
};
