/*
 * Takes a box from the tap to the present in its place. onBoxTapped() chooses between video and
 * coins, and both ways meet in popUpSoon(), which waits for the box's squash and then calls
 * popUp(). There the first tap on the model runs openLid() and the second takePresent(), the only
 * place where the box is saved as opened and coins are taken. videoBoxNumber_, isPopUpDue_ and
 * popLayer_ mark the successive stages, and isBusy() reads them to keep other boxes from starting
 * meanwhile.
 */
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/rewards/GetGifts.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/action/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kVideoPlacement = "freeElement";

constexpr Color kBackdrop(0, 0, 0, 160);
constexpr int kOpeningZ = 50;
constexpr int kModelZ = 51;
constexpr int kNoticeZ = 100;
constexpr Vec2 kBurstOffset(50, 0);

constexpr float kAtOnce = 0.01F;
constexpr float kSquashSeconds = 0.5F;
// The model's animations are timed to these two.
constexpr float kDropSeconds = 1;
constexpr float kBurstSeconds = 1;

constexpr std::array kDelight{"sound/voice/yeah.mp3", "sound/voice/love_it_so_much.mp3",
                              "sound/voice/big_love.mp3"};

QMAudioUtil& sound() {
    return *QMAudioUtil::getInstance();
}

void remember(const std::string& key) {
    // Flushed at once, so that the flag does not wait for some later write of the settings.
    settings().setBool(key, true);
    settings().flush();
}

}  // namespace

// From the tap on a box until its pop-up has gone, no other box may begin.
bool GetGifts::isBusy() const {
    // The tests cover the video, the short wait before the pop-up and the pop-up itself. The
    // notice about missing coins counts too, because it is also made by addPopLayer().
    return videoBoxNumber_ != 0 || isPopUpDue_ || (popLayer_ && popLayer_->isRunning());
}

void GetGifts::onBoxTapped(Box& box) {
    if (isTapTaken_ || isBusy()) {
        return;
    }
    sound().playEffect(names::kLockedSound);
    boxAction(box.closed);
    logInfo("n->getTag===={}", box.number);
    // An opened box only wobbles. It returns before isTapTaken_ is set, so it does not use up the
    // touch for a closed box that overlaps it.
    if (box.isOpened()) {
        boxAction(box.opened);
        return;
    }
    isTapTaken_ = true;
    // Box 7 costs 120. If its sign still offers a video but none is ready, the first tap only
    // changes the sign to the price, and a second tap goes on to pay.
    if (box.opensByVideo && isVideoReady()) {
        openGiftByWatchVideo(box.number);
    } else if (box.signOffersVideo) {
        // Nothing is charged for a box until its price has been on show.
        box.showSign(false);
    } else {
        openGiftByStars(box.number);
    }
}

void GetGifts::boxAction(Node* node) {
    // The steps add up to 0.54 seconds and end at scale 1. A box bought with coins is therefore
    // almost at rest when its pop-up comes after 0.5 seconds.
    node->runAction(act::sequence(act::scaleTo(0.15F, Vec2(1.2F, 0.8F)),
                                  act::scaleTo(0.15F, Vec2(0.9F, 1.1F)),
                                  act::scaleTo(0.12F, Vec2(1.05F, 0.95F)), act::scaleTo(0.12F, 1)));
}

void GetGifts::openGiftByStars(int number) {
    // Only checks the balance, and an exact match is enough: 45 coins open box 1. The coins stay
    // in the balance until takePresent(), so a box left unopened costs nothing.
    if (IRCManager::getInstance()->getTotalVGC() < boxOf(number).cost) {
        notEnoughStars();
        return;
    }
    if (std::exchange(hideHandOnPay_.value, false)) {
        hidePrompt();
    }
    popUpSoon(number, true);
}

void GetGifts::notEnoughStars() {
    cheer::say("sound/voice/no_enough_stars.mp3");
    PopLayer* notice = addPopLayer(kNoticeZ);
    if (auto* picture = engine::create<Sprite>("gift/morestar.png")) {
        picture->setPosition(director().getVisibleCenter());
        picture->setScale(0);
        picture->runAction(act::scaleTo(0.2F, 1));
        notice->addChild(picture, 0, "more_stars");
    }
    auto* anywhere = engine::create<Layer>();
    notice->addChild(anywhere, kNoticeZ);
    input().addTouchListener(anywhere, {.began = [notice](Touch&) {
                                 notice->hideWithFade(kAtOnce);
                                 return true;
                             }});
}

bool GetGifts::isVideoReady() {
    return QMAdsManager::getInstance()->isRewardAvailable(kVideoPlacement);
}

void GetGifts::openGiftByWatchVideo(int number) {
    // Set before the video is shown, because the ad callbacks do nothing for a box while this is
    // 0. If the video does not start, endVideo() clears it and brings the music back.
    videoBoxNumber_ = number;
    sound().pauseBackgroundMusic();
    if (!QMAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
        endVideo();
    }
}

void GetGifts::endVideo() {
    videoBoxNumber_ = 0;
    sound().resumeBackgroundMusic();
    // Whether another video is ready may have changed by now, so the sign is chosen afresh.
    updateVideoCostSign();
}

void GetGifts::onAdsLoaded(int type) {
    if (type != ADS_TYPE_BANNER) {
        updateVideoCostSign();
    }
}

void GetGifts::onAdsLoadFailed(int type, const std::string& /*message*/) {
    onAdsCollapsed(type);
}

void GetGifts::onAdsCollapsed(int type) {
    if (type == ADS_TYPE_REWARDED && videoBoxNumber_ != 0) {
        endVideo();
    }
}

void GetGifts::onAdsRewarded(int /*type*/, const std::string& /*name*/, int /*amount*/,
                             bool skipped) {
    if (!skipped && videoBoxNumber_ != 0) {
        // This must come before endVideo(), which resets the number to 0. It also sets isPopUpDue_
        // first, so isBusy() stays true without a gap between video and pop-up.
        popUpSoon(videoBoxNumber_, false);
    }
    endVideo();
}

void GetGifts::updateVideoCostSign() {
    const bool offersVideo = QMAdsManager::getInstance()->isAdsVersionPack() && isVideoReady() &&
                             IRCManager::getInstance()->getSwitchState("incentive_ad_2");
    for (Box& box : boxes_) {
        // Opened boxes are left out, since their sign is hidden for good.
        if (box.opensByVideo && !box.isOpened()) {
            box.showSign(offersVideo);
        }
    }
}

PopLayer* GetGifts::addPopLayer(int zOrder) {
    PopLayer* layer = PopLayer::create(kBackdrop);
    layer->showWithScale(kAtOnce);
    addToContentLayer(layer, zOrder);
    // The weak handle follows the newest layer and empties itself when that layer is destroyed, so
    // isBusy() needs no explicit reset.
    popLayer_ = layer;
    return layer;
}

void GetGifts::popUpSoon(int number, bool paidWithCoins) {
    isPopUpDue_ = true;
    KRHelper::lockScreen(getScene());
    runAction(act::after(kSquashSeconds, [this, number, paidWithCoins] {
        isPopUpDue_ = false;
        // The pop-up is put up before the screen is unlocked, so that no touch can reach the room
        // between the two.
        popUp(number, paidWithCoins);
        KRHelper::unlockScreen(getScene());
    }));
}

void GetGifts::popUp(int number, bool paidWithCoins) {
    auto* model =
        engine::create<Skeleton>("animation/gift/skeleton.json", "animation/gift/skeleton.atlas");
    // Without the model there is no pop-up. Nothing has been charged or saved at this point, and
    // isPopUpDue_ is already false, so the room accepts taps again.
    if (model == nullptr) {
        return;
    }
    model->setSkin(std::to_string(number));
    model->addAnimation(0, "aniDrop", false);
    model->addAnimation(0, "aniDropstandby", false);
    model->setPosition(director().getVisibleCenter());
    addPopLayer(kOpeningZ)->addChild(model, kModelZ, "opening");
    sound().playEffect("sound/ui/appear_gift.mp3");

    popUpTapCount_ = 0;
    const auto touched = [this, number, paidWithCoins](const KRHelper::_EventParams& event) {
        if (!event.isTouchEndedInSide()) {
            return;
        }
        ++popUpTapCount_;
        if (popUpTapCount_ == 1) {
            openLid(*event.getRef<Skeleton>());
        } else if (popUpTapCount_ == 2) {
            takePresent(boxOf(number), paidWithCoins);
        }
    };
    // Taps count only after the model has dropped for a second. The action runs on the model
    // itself, so it cannot fire after the model has gone.
    model->runAction(
        act::after(kDropSeconds, [model, touched] { KRHelper::addNodeEvent(model, touched); }));
}

void GetGifts::openLid(Skeleton& model) {
    // The drop animations were queued on track 0 and the opening uses track 1, so the old track is
    // cleared to keep the two from playing together.
    model.clearTracks();
    model.addAnimation(1, "aniOpen", false);
    model.addAnimation(1, "aniOpenstandby", false);
    sound().playEffect(names::kLockedSound);
    hidePrompt();
    remember(kPromptKey);

    const auto burst = [this, at = model.getPosition() + kBurstOffset] {
        cheer::sparkle(popLayer_, "particle/boxopen_1.plist", at, kModelZ);
        cheer::sparkle(popLayer_, "particle/boxopen_2.plist", at, kModelZ);
        sound().playEffect("sound/ui/pay_to_unlock.mp3");
    };
    KRHelper::delayInvoked(kBurstSeconds, burst, this);
    cheer::say(cheer::anyOf(kDelight));
}

void GetGifts::takePresent(const Box& box, bool paidWithCoins) {
    // A burst that is still to come would outlive its pop-up.
    stopAllActions();
    box.showOpened();
    cheer::sparkle(box.opened, names::kStarParticle, box.opened->getContentSize().center());
    remember(box.storedKey());
    if (paidWithCoins) {
        // The cost goes in as a negative amount: box 1 adds -45. A box opened by video skips this.
        IRCManager::getInstance()->addVGC(-box.cost);
        if (coinLayer_) {
            coinLayer_->updateUI();
        }
    }
    runAction(act::after(0.1F, [this] { popLayer_->hideWithFade(0.2F); }));
}
