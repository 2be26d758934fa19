#include "Classes/depends/ZolvexLibrary/ads/android/QMAdsManagerJNI.h"

#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"
#include "engine/base/Scheduler.h"

#include <array>

namespace {

constexpr JavaMethod kPreload{.name = "preloadAllAds",
                              .signature = "()V",
                              .lookupFailure = "JNI get Java method preload Failed!",
                              .callTrace = "QMAdsManagerJNI------------------->call preload"};
constexpr JavaMethod kShowBanner{"showBannerAds", "(Ljava/lang/String;)V",
                                 "JNI get Java method showBannerAds Failed!"};
constexpr JavaMethod kShowNative{"showNative", "(IIIILjava/lang/String;)V",
                                 "JNI get Java method showNative Failed!"};
constexpr JavaMethod kHideNative{"hideNative", "()V", "JNI get Java method hideNative Failed!"};
constexpr JavaMethod kShowInterstitial{"showInterstitialAds", "(Ljava/lang/String;)V",
                                       "JNI get Java method showInterstitialAds Failed!"};
constexpr JavaMethod kShowLoadingPage{"showLoadingPageInterstitialAds", "()V",
                                      "JNI get Java method showLoadingPageInterstitialAds Failed!"};
constexpr JavaMethod kShowCrosspromo{"showCrosspromoAds", "()V",
                                     "JNI get Java method showCrosspromoAds Failed!"};
constexpr JavaMethod kShowRewarded{"showRewardedAds", "(Ljava/lang/String;)Z",
                                   "JNI get Java method showRewardedAds Failed!"};
constexpr JavaMethod kSetBannerVisibility{"setBannerAdsVisibility", "(Z)V",
                                          "JNI get Java method setBannerAdsVisibility Failed!"};
constexpr JavaMethod kRemoveBanner{"removeBannerAds", "()V",
                                   "JNI get Java method removeBannerAds Failed!"};
constexpr JavaMethod kSetLayout{"setLayout", "(I)V", "JNI get Java method setLayout Failed!"};
constexpr JavaMethod kSetDebugMode{"setDebugMode", "(Z)V",
                                   "JNI get Java method setDebugMode Failed!"};
constexpr JavaMethod kSetAdsActive{"setAdsActive", "(Z)V",
                                   "JNI get Java method setAdsActive Failed!"};
constexpr JavaMethod kIsRewardAvailable{"isRewardAdsAvailable", "(Ljava/lang/String;)Z",
                                        "JNI get Java method isRewardAdsAvailable Failed!"};
constexpr JavaMethod kNeedShowTips{"needShowAdsTips", "()Z",
                                   "JNI get Java method _methodneedShowAdsTips Failed!"};
constexpr JavaMethod kIsAdsVersion{"isAdsVersionPack", "()Z",
                                   "JNI get Java method _methodisAdsVersionPack Failed!"};

constexpr std::array kMethods{
    &kPreload,         &kShowBanner,     &kShowNative,   &kHideNative,          &kShowInterstitial,
    &kShowLoadingPage, &kShowCrosspromo, &kShowRewarded, &kSetBannerVisibility, &kRemoveBanner,
    &kSetLayout,       &kSetDebugMode,   &kSetAdsActive, &kIsRewardAvailable,   &kNeedShowTips,
    &kIsAdsVersion};
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::UseEarlierMethods,
                               "initial JNI BannerAds class Failed!",
                               "Cache JNI jobject Java Failed!", "Cache JNI jobject Java _adsJava"};

constexpr int kNativeAdWidth = 600;
constexpr int kNativeAdHeight = 640;

QMAdsManager& ads() {
    return *QMAdsManager::getInstance();
}

// Calls a copy, because a callback may replace itself.
template <class Callback, class... Args>
void callIfSet(const Callback& slot, const Args&... args) {
    if (const Callback callback = slot) {
        callback(args...);
    }
}

}  // namespace

bool QMAdsManagerJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::init(env);
    return bind(env, object, kService);
}

void QMAdsManagerJNI::preload() const {
    logBridge("QMAdsManagerJNI------------------->call preload!");
    call(kPreload);
}

void QMAdsManagerJNI::showBannerAds() const {
    call(kShowBanner, {"main"});
}

void QMAdsManagerJNI::setBannerVisibility(bool visible) const {
    call(kSetBannerVisibility, {visible});
}

void QMAdsManagerJNI::removeBannerAds() const {
    call(kRemoveBanner);
}

void QMAdsManagerJNI::setLayout(int layout) const {
    call(kSetLayout, {layout});
}

void QMAdsManagerJNI::showFullAds(const std::string& placement) const {
    call(kShowInterstitial, {placement});
}

void QMAdsManagerJNI::showLoadingPageInterstitialAds() const {
    call(kShowLoadingPage);
}

void QMAdsManagerJNI::showCrosspromoAds() const {
    call(kShowCrosspromo);
}

void QMAdsManagerJNI::showNativeAds(int x, int y, const std::string& placement) const {
    call(kShowNative, {x, y, kNativeAdWidth, kNativeAdHeight, placement});
}

void QMAdsManagerJNI::hideNativeAds() const {
    call(kHideNative);
}

bool QMAdsManagerJNI::isRewardAvailable(const std::string& placement) const {
    return ask(kIsRewardAvailable, false, {placement});
}

bool QMAdsManagerJNI::showRewardAds(const std::string& placement) const {
    return ask(kShowRewarded, false, {placement});
}

void QMAdsManagerJNI::setDebugMode(bool debug) const {
    call(kSetDebugMode, {debug});
}

void QMAdsManagerJNI::setAdsActive(bool active) const {
    call(kSetAdsActive, {active});
}

bool QMAdsManagerJNI::needShowAdsTips() const {
    return ask(kNeedShowTips, false);
}

bool QMAdsManagerJNI::isAdsVersionPack() const {
    return ask(kIsAdsVersion, false);
}

void QMAdsManagerJNI::onAdsLoaded(int type) const {
    post([type] {
        ads().dispatchDelegateEvent(&ZVAdsDelegate::onAdsLoaded, type);
        callIfSet(ads().loadedCallback, type);
    });
}

void QMAdsManagerJNI::onAdsLoadFailed(int type, const std::string& message) const {
    post([type, message] {
        ads().dispatchDelegateEvent(&ZVAdsDelegate::onAdsLoadFailed, type, message);
        callIfSet(ads().loadFailedCallback, type, message);
    });
}

void QMAdsManagerJNI::onAdsClicked(int type) const {
    post([type] {
        ads().dispatchDelegateEvent(&ZVAdsDelegate::onAdsClicked, type);
        callIfSet(ads().clickedCallback, type);
    });
}

void QMAdsManagerJNI::onAdsExpanded(int type) const {
    post([type] {
        ads().dispatchDelegateEvent(&ZVAdsDelegate::onAdsExpanded, type);
        callIfSet(ads().expandedCallback, type);
    });
}

void QMAdsManagerJNI::onAdsCollapsed(int type) const {
    post([type] {
        ads().dispatchDelegateEvent(&ZVAdsDelegate::onAdsCollapsed, type);
        callIfSet(ads().collapsedCallback, type);
    });
}

void QMAdsManagerJNI::onAdsRewarded(const std::string& name, int amount, bool skipped) const {
    post([name, amount, skipped] {
        ads().dispatchDelegateEvent(&ZVAdsDelegate::onAdsRewarded, ADS_TYPE_REWARDED, name, amount,
                                    skipped);
        callIfSet(ads().rewardedCallback, name, amount, skipped);
    });
}

void QMAdsManagerJNI::onExitCallback(bool confirmed) {
    logBridge("QMAdsManagerJNI::onExitCallback");
    if (exitCallback_) {
        logBridge("QMAdsManagerJNI::onExitCallback---->in");
        exitCallback_.call(confirmed);
    }
}

void QMAdsManagerJNI::post(std::function<void()> event) const {
    if (prepared_) {
        engine::scheduler().post(std::move(event));
    }
}
