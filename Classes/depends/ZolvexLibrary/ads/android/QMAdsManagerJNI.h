// The bridge behind `QMAdsManager`. Both editions of the Java ads class register with it.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"
#include "Classes/depends/ZolvexLibrary/jni/ResultSlot.h"

#include <atomic>

// Carries ad requests from the game to a bound Java object and brings that object's ad events
// back. `init` binds the Java object, so it has to come before the requests can reach Java.
// `JavaBridge` is a private base, so outside code cannot use this object as a bare bridge and goes
// through the named methods.
class QMAdsManagerJNI : public LastingSingleTon<QMAdsManagerJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);
    void setKoraPrepared(bool prepared) { prepared_ = prepared; }

    void preload() const;
    void showBannerAds() const;
    void setBannerVisibility(bool visible) const;
    void removeBannerAds() const;
    void setLayout(int layout) const;
    void showFullAds(const std::string& placement) const;
    void showLoadingPageInterstitialAds() const;
    void showCrosspromoAds() const;
    void showNativeAds(int x, int y, const std::string& placement) const;
    void hideNativeAds() const;
    bool isRewardAvailable(const std::string& placement) const;
    bool showRewardAds(const std::string& placement) const;
    void setDebugMode(bool debug) const;
    void setAdsActive(bool active) const;
    bool needShowAdsTips() const;
    bool isAdsVersionPack() const;
    // Only stores the callback and makes no call to Java itself, so it has to be set before the
    // answer arrives.
    void showExit(std::function<void(bool)> onResult) { exitCallback_ = std::move(onResult); }

    // Events, on Java's thread. All but the last are passed on to the main thread.
    void onAdsLoaded(int type) const;
    void onAdsLoadFailed(int type, const std::string& message) const;
    void onAdsClicked(int type) const;
    void onAdsExpanded(int type) const;
    void onAdsCollapsed(int type) const;
    void onAdsRewarded(const std::string& name, int amount, bool skipped) const;
    void onExitCallback(bool confirmed);

private:
    void post(std::function<void()> event) const;

    // Atomic, so that one thread may call `setKoraPrepared` while another reads the flag. It
    // starts false.
    std::atomic<bool> prepared_ = false;
    ResultSlot<bool> exitCallback_;
};
