#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"

#include "Classes/depends/ZolvexLibrary/ads/android/QMAdsManagerJNI.h"
#include "engine/base/Log.h"

namespace {

QMAdsManagerJNI& bridge() {
    return *QMAdsManagerJNI::getInstance();
}

}  // namespace

void QMAdsManager::setKoraPrepared(bool prepared) {
    bridge().setKoraPrepared(prepared);
}

void QMAdsManager::preload() {
    engine::logInfo(" QMAdsManager --------------------> preload");
    bridge().preload();
}

void QMAdsManager::showBannerAds() {
    bridge().showBannerAds();
}

void QMAdsManager::setBannerVisibility(bool visible) {
    bridge().setBannerVisibility(visible);
}

void QMAdsManager::removeBannerAds() {
    bridge().removeBannerAds();
}

void QMAdsManager::setLayout(LAYOUT_TYPE layout) {
    bridge().setLayout(static_cast<int>(layout));
}

void QMAdsManager::showFullAds(const std::string& placement) {
    bridge().showFullAds(placement);
}

void QMAdsManager::showLoadingPageInterstitialAds() {
    bridge().showLoadingPageInterstitialAds();
}

void QMAdsManager::showCrosspromoAds() {
    bridge().showCrosspromoAds();
}

void QMAdsManager::showNativeAds(int x, int y, const std::string& placement) {
    bridge().showNativeAds(x, y, placement);
}

void QMAdsManager::hideNativeAds() {
    bridge().hideNativeAds();
}

bool QMAdsManager::isRewardAvailable(const std::string& placement) {
    return bridge().isRewardAvailable(placement);
}

bool QMAdsManager::showRewardAds(const std::string& placement) {
    return bridge().showRewardAds(placement);
}

void QMAdsManager::setDebugMode(bool debug) {
    bridge().setDebugMode(debug);
}

void QMAdsManager::setAdsActive(bool active) {
    bridge().setAdsActive(active);
}

bool QMAdsManager::needShowAdsTips() {
    return bridge().needShowAdsTips();
}

bool QMAdsManager::isAdsVersionPack() {
    return bridge().isAdsVersionPack();
}

void QMAdsManager::showExit(std::function<void(bool)> onResult) {
    bridge().showExit(std::move(onResult));
}
