// Asks the Java side for ads by placement name, and is the list of those who hear their events.
// Until Java has registered, requests do nothing and questions answer false.
//
// Interstitials: "main", "back", "home", "start", "task", "closeFree".
// Rewarded videos: "freeElement", "freeDouble", "freeGift", "freeShop".
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/ads/DelegateManager.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVAdsDelegate.h"

#include <functional>
#include <string>

// Where the banner goes. The values are the Java side's, and pass through unread.
enum class LAYOUT_TYPE : int {};

class QMAdsManager : public LastingSingleTon<QMAdsManager>, public DelegateManager<ZVAdsDelegate> {
public:
    // Events from Java are dropped until this is true.
    void setKoraPrepared(bool prepared);
    void preload();

    void showBannerAds();
    void setBannerVisibility(bool visible);
    void removeBannerAds();
    void setLayout(LAYOUT_TYPE layout);

    void showFullAds(const std::string& placement);
    void showLoadingPageInterstitialAds();
    void showCrosspromoAds();
    void showNativeAds(int x, int y, const std::string& placement);
    void hideNativeAds();

    bool isRewardAvailable(const std::string& placement);
    // Answers whether Java accepted the request.
    bool showRewardAds(const std::string& placement);

    void setDebugMode(bool debug);
    void setAdsActive(bool active);
    bool needShowAdsTips();
    // Whether this edition of the app has ads; screens offer videos only then.
    bool isAdsVersionPack();
    // Only keeps `onResult`, which runs on Java's thread when its exit dialog is answered.
    void showExit(std::function<void(bool)> onResult);

    // Each, when set, is called after the listeners of its event.
    std::function<void(int type)> loadedCallback;
    std::function<void(int type, std::string message)> loadFailedCallback;
    std::function<void(int type)> clickedCallback;
    std::function<void(int type)> expandedCallback;
    std::function<void(int type)> collapsedCallback;
    std::function<void(std::string name, int amount, bool skipped)> rewardedCallback;
};
