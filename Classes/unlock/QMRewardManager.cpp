/*
 * Runs one rewarded video at a time from request to report. showRewardAd notes what is wanted,
 * then either fails at once or hands over to the ad library, whose callbacks arrive in the onAds
 * methods. Failures and rewards both leave through exitRewardAD, which posts the report to the
 * scheduler. Name and index of the request are shared state, read again when the report goes out.
 */
#include "Classes/unlock/QMRewardManager.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "engine/base/Scheduler.h"

namespace {

constexpr const char* kItemPlacement = "freeElement";

QMAdsManager& ads() {
    return *QMAdsManager::getInstance();
}

// Item sorts share one placement: "cake" asks for "freeElement", while "freeGift" asks for itself.
std::string placementFor(const std::string& rewardName) {
    return rewardName == "freeDouble" || rewardName == "freeGift" ? rewardName : kItemPlacement;
}

void resumeMusic() {
    QMAudioUtil::getInstance()->resumeBackgroundMusic();
}

}  // namespace

// Starts from the current state, so that refreshAvailability reports only later changes.
QMRewardManager::QMRewardManager() : rewardAvailable_(ads().isRewardAvailable(kItemPlacement)) {
    ads().addDelegate(this);
}

QMRewardManager::~QMRewardManager() {
    ads().removeDelegate(this);
}

void QMRewardManager::showRewardAd(const std::string& rewardName, long rewardIndex) {
    // Stored before the checks, because a failure is reported with this name and index too.
    setRewardName(rewardName);
    setRewardIndex(rewardIndex);
    const std::string placement = placementFor(rewardName);
    QMSystemFunction system;
    // The network is tested first, so that a missing connection gets its own message and code
    // rather than the general failure.
    if (!system.checkNetworkAvailable()) {
        system.popAlertDialog("对不起，网络连接失败，请检查你的网络设置！", "");
        fail(RewardCode::NoNetwork);
    } else if (!ads().isRewardAvailable(placement)) {
        system.popAlertDialog("视频暂时无法播放，请稍后再试！", "");
        fail(RewardCode::Failed);
    } else if (!ads().showRewardAds(placement)) {
        // When the video is accepted nothing is reported here; the outcome comes with
        // onAdsRewarded.
        fail(RewardCode::Failed);
    }
}

void QMRewardManager::exitRewardAD(const std::string& name, int amount, bool skipped,
                                   RewardCode code) {
    engine::scheduler().post([this, name, amount, skipped, code] {
        resumeMusic();
        // Copies, since a listener may make the next request before the others have heard.
        dispatchDelegateEvent(&ZVRewardAdsDelegate::onRewardAdsPlayed, name, code, skipped,
                              getRewardName(), static_cast<int>(getRewardIndex()), amount);
    });
}

void QMRewardManager::onAdsLoaded(int type) {
    if (type == ADS_TYPE_REWARDED) {
        refreshAvailability();
    }
}

void QMRewardManager::onAdsLoadFailed(int type, const std::string& /*message*/) {
    if (type == ADS_TYPE_REWARDED) {
        // This may be all that is ever heard of a video that broke after it was accepted.
        resumeMusic();
        refreshAvailability();
    }
}

// Brings back the music only; listeners are told nothing.
void QMRewardManager::onAdsCollapsed(int type) {
    if (type == ADS_TYPE_REWARDED) {
        resumeMusic();
    }
}

void QMRewardManager::onAdsRewarded(int type, const std::string& name, int amount, bool skipped) {
    if (type == ADS_TYPE_REWARDED) {
        exitRewardAD(name, amount, skipped, RewardCode::Rewarded);
    }
}

void QMRewardManager::refreshAvailability() {
    const bool available = ads().isRewardAvailable(kItemPlacement);
    if (available != rewardAvailable_) {
        // Set before the dispatch, so a listener that calls getRewardAvailable sees the new state.
        rewardAvailable_ = available;
        dispatchDelegateEvent(&ZVRewardAdsDelegate::onRewardAdsStateChanged);
    }
}
