/*
 * Carries the common course of a play area: building the bar and counter, entering, greeting, and
 * leaving by a finish or by the map. Video requests go out through `video_`, and their results
 * arrive in `onRewardAdsPlayed` once `listenForVideos` has registered this object. A reward is
 * written to the ledger and then passed to the area through `onVideoUnlocked`. Both ways out, and
 * the end of the visit, drop a pending request first.
 */
#include "Classes/depends/module/common/PlayArea.h"

#include "Classes/component/controller/LoadingLayerBase.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/ui/ModuleSettlementLayer.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "Classes/unlock/QMRewardManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kCounterZ = 100;
constexpr int kPlainBarZ = 100;
// The photo frame is a child of the bar, and has to cover the counter.
constexpr int kPreviewBarZ = 101;
constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 0.55F;
constexpr int kFewestStars = 5;
constexpr int kMostStars = 10;

void reportFailedVideo() {
    if (KRHelper::isAndroidSystem()) {
        QMSystemFunction().popAlertDialog(
            "Sorry, the video is fail to play. Please try again later.", "");
    }
}

}  // namespace

// Covers an area that is destroyed without having gone through `endVisit`.
PlayArea::~PlayArea() {
    QMRewardManager::getInstance()->removeDelegate(this);
}

void PlayArea::payCoins(int amount, Vec2 from) const {
    // Without a counter the call does nothing.
    if (coinLayer_) {
        coinLayer_->addCoinWithAction(amount, from, false);
    }
}

void PlayArea::payCoins(int amount) const {
    payCoins(amount, director().getVisibleCenter());
}

void PlayArea::requestVideo(const std::string& sort, long position, float delay) {
    video_.start(sort, position, delay);
}

bool PlayArea::showRewardAds(const std::string& key) {
    // Index 0 is the only item of a sort, so this suits keys that are not grid categories.
    if (IRCManager::getInstance()->isFree(key, 0) != IRCManager::Type::Video) {
        return false;
    }
    if (LoadingLayerBase::_adInstance) {
        LoadingLayerBase::_adInstance->showRewardAd(key, 0);
    }
    return true;
}

void PlayArea::onRewardAdsPlayed(const std::string& /*name*/, RewardCode code, bool skipped,
                                 const std::string& rewardName, int rewardIndex, int /*amount*/) {
    // The request is over whatever its outcome, so it is dropped before the branches.
    video_.drop();
    if (isRewarded(code) && !skipped) {
        QMAudioUtil::getInstance()->resumeBackgroundMusic();
        QMAudioUtil::getInstance()->playEffect("sound/got.mp3");
        // The ledger is written first, because the areas' handlers bring their badges up to date
        // from it.
        IRCManager::getInstance()->purchase(rewardName, rewardIndex);
        onVideoUnlocked(rewardName, rewardIndex);
    } else if (isRewarded(code) || code == RewardCode::Failed) {
        reportFailedVideo();
    }
}

void PlayArea::addButtonBar(StudioLayer::ButtonCallback onButton,
                            UIButtonLayer::PreviewCallback onPreview) {
    // Noted now, because the callback is moved away below while the answer is needed again for the
    // bar's depth.
    const bool hasPreview = onPreview != nullptr;
    uiLayer_ = UIButtonLayer::create(names::kButtonBarLayout, hasPreview);
    if (!uiLayer_) {
        return;
    }
    if (hasPreview) {
        uiLayer_->setCaptureLayers({screen_.getBgLayer(), screen_.getContentLayer()});
        uiLayer_->setLogo(create<Sprite>("ui/photo/photos_logo.png"));
        uiLayer_->setPreviewActionCallBack(std::move(onPreview));
    }
    uiLayer_->setDelegate(std::move(onButton));
    uiLayer_->playUIAction("default", false);
    screen_.addToUILayer(uiLayer_, hasPreview ? kPreviewBarZ : kPlainBarZ);
}

void PlayArea::addCoinCounter() {
    coinLayer_ = CoinLayer::create(names::kCoinLayout);
    screen_.addToUILayer(coinLayer_, kCounterZ);
}

void PlayArea::listenForVideos() {
    QMRewardManager::getInstance()->addDelegate(this);
}

void PlayArea::beginVisit() const {
    QMAnalysis::getInstance()->beginEvent(profile_.analyticsEvent);
    QMAudioUtil::getInstance()->playBackGroundMusic(profile_.music, true);
}

bool PlayArea::greet() {
    // Reads the flag and clears it in one step, so later calls greet with the voice alone.
    const bool isFirst = std::exchange(isFirstEnter_, false);
    if (isFirst && uiLayer_) {
        uiLayer_->playEnterAction();
    }
    cheer::say(profile_.leadInVoice);
    return isFirst;
}

void PlayArea::endVisit() {
    video_.drop();
    // From here on no video result reaches this area until `listenForVideos` is called again.
    QMRewardManager::getInstance()->removeDelegate(this);
    QMAnalysis::getInstance()->endEvent(profile_.analyticsEvent);
}

void PlayArea::finishArea() {
    video_.drop();
    // The callback runs later and holds its own copy of the profile, so it does not depend on this
    // object still being there.
    ModuleSettlementLayer::showInNode(&screen_, [profile = profile_] {
        if (profile.locksInputWhenFinished) {
            KRHelper::lockScreen();
        }
        QMAudioUtil::getInstance()->playEffect("sound/ui/done.mp3");
        SceneEnter::getInstance()->enterScene(profile.nextScene);
    });
    // The stars are recorded at once, without waiting for the settlement to be closed.
    GameData::getInstance()->insertMFinishedStar(profile_.area,
                                                 KRHelper::randomI(kFewestStars, kMostStars));
}

void PlayArea::leaveForMap() {
    video_.drop();
    QMAdsManager::getInstance()->showFullAds("back");
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
}

void PlayArea::startPulse(std::string_view buttonName) {
    // One button pulses at a time, and the previous one gets its normal size back before the new
    // one starts.
    stopPulse();
    if (uiLayer_) {
        // The button itself is remembered and not its name, since `changeButton` can give it
        // another name while it pulses. The reference is weak, so a button that has gone is simply
        // passed over by `stopPulse`.
        pulsing_ = uiLayer_->findView(buttonName);
        // One beat grows to 1.2 and shrinks to 1, each in 0.55 seconds, so it lasts 1.1 seconds.
        uiLayer_->playUIAction(buttonName,
                               act::forever(act::sequence(act::scaleTo(kPulseSeconds, kPulseScale),
                                                          act::scaleTo(kPulseSeconds, 1.0F))));
    }
}

void PlayArea::stopPulse() {
    if (Node* button = std::exchange(pulsing_, nullptr)) {
        button->stopAllActions();
        // The action may have been stopped halfway, at a scale of 1.1 for example.
        button->setScale(1);
    }
}

void PlayArea::showPageButton(bool isLastPage) {
    if (!uiLayer_) {
        return;
    }
    if (isLastPage) {
        // The change comes first, because `startPulse` looks the button up by its new name.
        uiLayer_->changeButton(names::kNextPageButton, names::kDoneButton, names::kDoneImage);
        startPulse(names::kDoneButton);
    } else {
        stopPulse();
        uiLayer_->changeButton(names::kDoneButton, names::kNextPageButton, names::kNextImage);
    }
}
