/*
 * Translates ad events into the flags that `SceneManager` waits on. A request fills the facade's
 * callback slots or adds this layer as a listener; an ad that opens marks the loading as waiting,
 * and one that closes, fails or is clicked lets it go on. Rewards end in `closeRewardAds`, which
 * sends the outcome and then undoes the registration.
 */
#include "Classes/component/controller/LoadingLayerBase.h"

#include "Classes/component/controller/SceneManager.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "engine/input/Events.h"

using namespace engine;

namespace {

constexpr const char* kVideoPlacement = "freeElement";

bool isInterstitial(int type) {
    return type == ADS_TYPE_INTERSTITIAL || type == ADS_TYPE_FULLSCREEN_OTHER;
}

// Both flags are needed. Clearing the closed flag holds the loading, and the shown flag stops
// `timeCheckSchedule` from setting it again when the longest wait, five seconds by default, runs
// out.
void waitForAd() {
    SceneManager::getInstance()->setAdsShow();
    SceneManager::getInstance()->setAdClose(false);
}

void waitForVideo() {
    SceneManager::getInstance()->setShowRewardingAds(true);
    waitForAd();
}

// A function that calls the operation for as long as the layer lives.
template <class... Args>
auto boundTo(LoadingLayerBase* layer, void (LoadingLayerBase::*operation)(Args...)) {
    // The slots belong to a shared object and may outlast the layer, so the reference is weak: a
    // late event then does nothing, and the slot does not keep the layer alive.
    return [self = Weak(layer), operation](Args... args) {
        if (self) {
            (self.get()->*operation)(args...);
        }
    };
}

}  // namespace

bool LoadingLayerBase::init() {
    // This is a strong reference. Assigning it lets go of the previous loading screen, which is
    // destroyed if nothing else holds it.
    _adInstance = this;
    return true;
}

LoadingLayerBase::~LoadingLayerBase() {
    QMAdsManager::getInstance()->removeDelegate(this);
}

void LoadingLayerBase::onEnter() {
    Layer::onEnter();
    SceneManager::getInstance()->enterLoading();
    // When `showAd` has made no request there is no close to wait for, so the ad counts as closed
    // on entry.
    if (!adRequested_) {
        SceneManager::getInstance()->setAdClose(true);
    }
}

void LoadingLayerBase::onExit() {
    Layer::onExit();
    unRegisterAdsCallback();
    SceneManager::getInstance()->exitLoading();
    adRequested_ = false;
}

// Requests

void LoadingLayerBase::showRewardAd(const std::string& name, long index) {
    if (!QMSystemFunction().checkNetworkAvailable()) {
        QMSystemFunction().popAlertDialog(
            "Sorry, the network connection failed.Please check your network settings.", "");
        return;
    }
    // The listener, name and index must be set before the request: a refusal calls
    // `closeRewardAds` at once, which sends the name and index and removes the listener.
    QMAdsManager::getInstance()->addDelegate(this);
    setRewardName(name);
    setRewardIdx(index);
    if (!QMAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
        closeRewardAds("", 0, false, RewardCode::Failed);
    }
}

void LoadingLayerBase::closeRewardAds(const std::string& name, int /*amount*/, bool skipped,
                                      RewardCode code) {
    // A listener may switch scenes, which replaces the instance that keeps this layer alive.
    const Ref<LoadingLayerBase> keep = this;
    // For example, a refused `showRewardAd("cake", 3)` sends an empty name, not skipped, `Failed`,
    // "cake" and 3. Listeners tell their own request by the last two.
    events().send(kRewardEvent, RewardAdsInfo{name, skipped, code, rewardName_, rewardIndex_});
    unRegisterAdsCallback();
    SceneManager::getInstance()->setShowRewardingAds(false);
    SceneManager::getInstance()->setAdClose(true);
    QMAdsManager::getInstance()->removeDelegate(this);
}

void LoadingLayerBase::rewardAdsCallBack(const AdsNotification& event) {
    // A `Closed` record, or one for another type of ad, is ignored.
    if (event.adType == ADS_TYPE_REWARDED && event.status == AdsNotification::Status::Rewarded) {
        onAdsRewarded(event.name, event.amount, event.skipped);
    }
}

void LoadingLayerBase::showAd(int type, bool /*flag*/) {
    SceneManager* manager = SceneManager::getInstance();
    if (!std::exchange(mayRequestAd_, true)) {
        manager->enterForeground();
        return;
    }
    // One video at a time: while one is marked as showing, further requests are dropped, until
    // `closeRewardAds` clears the mark.
    if (manager->isShowRewardingAds()) {
        return;
    }
    registerAdsCallback();
    if (type == ADS_TYPE_REWARDED) {
        if (!QMAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
            manager->setNextScene({});
            return;
        }
        waitForVideo();
    }
    // A layer that has a parent is in a scene already, so it is not pushed a second time and just
    // takes on the request.
    if (getParent() == nullptr) {
        manager->pushLoaing(manager->getLoadingScene(this));
    }
    requestedType_ = type;
    adRequested_ = true;
}

// Ad events

void LoadingLayerBase::registerAdsCallback() {
    // There is one set of slots for all layers. Registering replaces what another layer has put
    // there, and `unRegisterAdsCallback` empties the slots whoever filled them.
    QMAdsManager* ads = QMAdsManager::getInstance();
    ads->loadedCallback = boundTo(this, &LoadingLayerBase::onAdsLoaded);
    ads->loadFailedCallback = boundTo(this, &LoadingLayerBase::onAdsLoadFailed);
    ads->clickedCallback = boundTo(this, &LoadingLayerBase::onAdsClicked);
    ads->expandedCallback = boundTo(this, &LoadingLayerBase::onAdsExpanded);
    ads->collapsedCallback = boundTo(this, &LoadingLayerBase::onAdsCollapsed);
    ads->rewardedCallback = [self = Weak(this)](const std::string& name, int amount, bool skipped) {
        if (self) {
            self->onAdsRewarded(name, amount, skipped);
        }
    };
}

void LoadingLayerBase::unRegisterAdsCallback() {
    QMAdsManager* ads = QMAdsManager::getInstance();
    ads->loadedCallback = nullptr;
    ads->loadFailedCallback = nullptr;
    ads->clickedCallback = nullptr;
    ads->expandedCallback = nullptr;
    ads->collapsedCallback = nullptr;
    ads->rewardedCallback = nullptr;
}

void LoadingLayerBase::onAdsLoaded(int type) {
    // An ad that arrives after the loading has ended, or that is not of the type asked for, must
    // not open over the next scene.
    if (type != requestedType_ || !SceneManager::getInstance()->isInloading()) {
        return;
    }
    if (type == ADS_TYPE_BANNER) {
        QMAdsManager::getInstance()->showBannerAds();
    } else if (type == ADS_TYPE_INTERSTITIAL) {
        QMAdsManager::getInstance()->showFullAds("main");
    }
}

void LoadingLayerBase::onAdsLoadFailed(int type, const std::string& /*message*/) {
    // An ad that failed to load will never report a close, so the failure has to count as one.
    if (isInterstitial(type)) {
        SceneManager::getInstance()->setAdClose(true);
    }
}

void LoadingLayerBase::onAdsClicked(int type) {
    if (isInterstitial(type)) {
        SceneManager::getInstance()->setAdClose(true);
    }
}

void LoadingLayerBase::onAdsExpanded(int type) {
    if (isInterstitial(type)) {
        waitForAd();
    } else if (type == ADS_TYPE_REWARDED) {
        waitForVideo();
    }
}

void LoadingLayerBase::onAdsCollapsed(int type) {
    // A video is left out because its reward comes through one of these slots; `closeRewardAds`
    // empties them once it has arrived.
    if (isInterstitial(type)) {
        SceneManager::getInstance()->setAdClose(true);
        unRegisterAdsCallback();
    }
}

void LoadingLayerBase::onAdsRewarded(const std::string& name, int amount, bool skipped) {
    closeRewardAds(name, amount, skipped, RewardCode::Rewarded);
}
