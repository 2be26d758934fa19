// Hears the ad events from Java, on the main thread. Add one to `QMAdsManager`.
#pragma once

#include <string>

// The numbers are the Java side's. Events carry them as plain integers, since it may send others.
enum ADS_TYPE : int {
    ADS_TYPE_BANNER = 3568,
    ADS_TYPE_INTERSTITIAL = 3569,
    ADS_TYPE_FULLSCREEN_OTHER = 3570,
    ADS_TYPE_REWARDED = 3571,
};

class ZVAdsDelegate {
public:
    virtual void onAdsLoaded(int /*type*/) {}
    virtual void onAdsLoadFailed(int /*type*/, const std::string& /*message*/) {}
    virtual void onAdsClicked(int /*type*/) {}
    // A full-screen ad has opened, or closed.
    virtual void onAdsExpanded(int /*type*/) {}
    virtual void onAdsCollapsed(int /*type*/) {}
    virtual void onAdsRewarded(int /*type*/, const std::string& /*rewardName*/, int /*amount*/,
                               bool /*skipped*/) {}

protected:
    ~ZVAdsDelegate() = default;
};
