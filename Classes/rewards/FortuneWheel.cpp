/*
 * Draws a sector by weight as a spin starts, then turns the wheel to it, so the turning only shows
 * a result already fixed. The sector waits in `winningSector_`, and whoever empties it gives the
 * prize: the end of the turn, a new spin, the closing animation or `onExit`. A spin comes from the
 * daily wait, from coins or from a watched video, and all three go through `startWheel`. The phase
 * keeps clicks out while the wheel opens or closes.
 */
#include "Classes/rewards/FortuneWheel.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/Weight.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/rewards/Prizes.h"
#include "Classes/rewards/RewardClock.h"
#include "Classes/rewards/WheelPrizeLayer.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

#include <array>

using namespace engine;

namespace {

constexpr int kAnItem = 0;
// Indexed by sector, as are the weights below, so the two must keep the same length and order.
constexpr std::array kCoinsBySector{kAnItem, 50, 20, kAnItem, 50, 20};
// They add up to 100 and so read as percentages: 13 for an item (10 + 3), 18 for 50 coins (12 + 6)
// and 69 for 20 coins (52 + 17).
constexpr std::array WHEEL_WEIGHTS{10, 12, 52, 3, 6, 17};
constexpr int kCoinsInPlaceOfItem = 20;
constexpr int kSpinPrice = 30;

constexpr int kFullTurn = 360;
// Six sectors give 60 degrees each.
constexpr int kSectorDegrees = kFullTurn / kCoinsBySector.size();
constexpr int kTurnsPerSpin = 9;
constexpr float kSpinSeconds = 6;

constexpr const char* kStartButton = "btn_start";
constexpr const char* kWaitHint = "hint";
constexpr const char* kRefreshTimer = "refresh";
constexpr float kRefreshSeconds = 0.5F;
constexpr const char* kDoorSound = "sound/ui/effect sound1.mp3";

struct Prize {
    int amount;
    // Empty for coins.
    std::string iconPath;
};

// An item is unlocked here and now; coins are the caller's to pay.
Prize win(int sector) {
    if (const int coins = kCoinsBySector.at(sector); coins != kAnItem) {
        return {coins, ""};
    }
    const std::vector<CSVItem*> items = IRCManager::getInstance()->getAllUnpurchasedItems();
    // With every item unlocked, an item's sector pays 20 coins instead.
    if (items.empty()) {
        return {kCoinsInPlaceOfItem, ""};
    }
    rng().seed(nowInSeconds());
    CSVItem* item = items[rng().below(static_cast<int>(items.size()))];
    item->purchase();
    return {1, prizeIconPath(*item)};
}

}  // namespace

// Opening and closing

void FortuneWheel::show(std::function<void()> onSpinStart) {
    if (auto* wheel = engine::create<FortuneWheel>(std::move(onSpinStart))) {
        director().getRunningScene()->addChild(wheel, kRewardPopupDepth, "FortuneWheel");
    }
}

bool FortuneWheel::init(std::function<void()> onSpinStart) {
    _spinStartCallback = std::move(onSpinStart);
    return initlize();
}

bool FortuneWheel::initlize() {
    if (!initWithRequiredLayout("res/raffle.csb")) {
        return false;
    }
    _wheelNode = findView("raffle");
    price_ = findView("price");
    setViewVisible("getfree_start", false);
    setViewText(getRootNode(), "price", std::to_string(kSpinPrice));
    QMAudioUtil::getInstance()->playEffect(kDoorSound);
    // Both are used later without a check, so a layout without them is refused.
    return _wheelNode && price_;
}

void FortuneWheel::onEnter() {
    StudioLayer::onEnter();
    QMAdsManager::getInstance()->rewardedCallback = [self = Weak(this)](const std::string& name,
                                                                        int value, bool skipped) {
        if (self) {
            self->onRewardedAdsCallback(name, value, skipped);
        }
    };
    // Sets the price and the time before the wheel comes into view. The hint that this may show is
    // hidden again below until "in" has ended and the timer brings it back.
    refreshTimer();
    enableButton(names::kCloseButton, false);
    setViewVisible(kWaitHint, false);
    playAnimationThen("in", [this] {
        phase_ = Phase::Open;
        enableButton(names::kCloseButton, true);
        startRefreshing();
    });
}

void FortuneWheel::dismiss() {
    phase_ = Phase::Closing;
    // A refresh that found the wait over would start "standby" in the middle of "out".
    unschedule(kRefreshTimer);
    enableButton(names::kCloseButton, false);
    playAnimationThen("out", [this] {
        // Closing in mid-spin still gives the prize. Its pop-up goes on the running scene, so it
        // stays when the wheel is removed.
        finishSpin();
        removeFromParent();
    });
    QMAudioUtil::getInstance()->playEffect(kDoorSound);
}

void FortuneWheel::onExit() {
    // The whole scene is leaving, so there is nowhere to show this prize.
    if (const std::optional<int> sector = std::exchange(winningSector_, std::nullopt)) {
        // `win` has already unlocked an item by itself, so only coins are left to pay.
        if (const Prize prize = win(*sector); prize.iconPath.empty()) {
            IRCManager::getInstance()->addVGC(prize.amount);
        }
    }
    StudioLayer::onExit();
    QMAdsManager::getInstance()->rewardedCallback = nullptr;
}

void FortuneWheel::enableButton(std::string_view name, bool enabled) const {
    if (auto* button = findView<Button>(name)) {
        button->setEnabled(enabled);
    }
}

// The wait for the free spin

std::string FortuneWheel::getTimeString(std::int64_t seconds) {
    return clockText(seconds);
}

void FortuneWheel::startRefreshing() {
    schedule(kRefreshTimer, kRefreshSeconds, [this](float) { refreshTimer(); });
}

void FortuneWheel::refreshTimer() {
    const std::optional<std::int64_t> rest = restOfDaysWait(storedTime(kLastFreeSpinKey));
    setViewVisible(kWaitHint, rest.has_value());
    // The price's visibility is also the record of whether a spin is free: `spinIfAffordable`
    // reads it.
    price_->setVisible(rest.has_value());
    if (rest) {
        setViewText(getRootNode(), "time", getTimeString(*rest));
    } else {
        playAnimation("standby", true);
        // Nothing changes until the free spin is used, and `updateCountDownRecord` then starts the
        // timer again.
        unschedule(kRefreshTimer);
    }
}

void FortuneWheel::updateCountDownRecord() {
    storeTime(kLastFreeSpinKey, nowInSeconds());
    startRefreshing();
}

// Spinning

void FortuneWheel::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended || phase_ != Phase::Open) {
        return;
    }
    if (sender->getName() == kStartButton) {
        spinIfAffordable();
    } else if (sender->getName() == names::kCloseButton) {
        dismiss();
    }
}

void FortuneWheel::spinIfAffordable() {
    if (!price_->isVisible()) {
        // The price stays hidden until the next refresh, up to half a second later. `startWheel`
        // disables the start button meanwhile, so a second free spin cannot be tapped.
        updateCountDownRecord();
        setViewVisible("diamond_start", true);
        startWheel();
    } else if (IRCManager::getInstance()->getTotalVGC() >= kSpinPrice) {
        // A balance of exactly 30 is enough and leaves 0; with 29 the tap does nothing. The
        // counter does not follow the balance here by itself, so it is updated below.
        IRCManager::getInstance()->addVGC(-kSpinPrice);
        if (CoinLayer* counter = CoinLayer::inRunningScene()) {
            counter->updateUI();
        }
        startWheel();
    }
}

void FortuneWheel::onRewardedAdsCallback(const std::string& /*name*/, int /*value*/, bool skipped) {
    // A skipped video earns nothing. A full one gives a spin without touching the price or the
    // daily wait.
    if (!skipped) {
        QMAudioUtil::getInstance()->resumeBackgroundMusic();
        startWheel();
    }
}

void FortuneWheel::startWheel() {
    // A video's spin may come while another is under way.
    finishSpin();
    if (_spinStartCallback) {
        _spinStartCallback();
    }
    enableButton(kStartButton, false);
    QMAudioUtil::getInstance()->playEffect("sound/ui/roulette.mp3");

    // Chosen before the wheel moves, and kept so that the prize survives if the turn is cut short.
    const int sector = Weight::GetWeightIndex({WHEEL_WEIGHTS.begin(), WHEEL_WEIGHTS.end()});
    winningSector_ = sector;
    const int lastAngle = static_cast<int>(_wheelNode->getRotation()) % kFullTurn;
    // Nine full turns plus the way to the sector, less the angle where the wheel stands. From 120
    // to sector 1 that is 3240 + 60 - 120 = 3180, which ends at 3300, or 60 degrees past nine
    // turns.
    const int turn = kTurnsPerSpin * kFullTurn + sector * kSectorDegrees - lastAngle;
    // Drops the full turns of earlier spins, so the angle does not keep growing.
    _wheelNode->setRotation(static_cast<float>(lastAngle));
    _wheelNode->runAction(
        act::sequence(act::rotateBy(kSpinSeconds, static_cast<float>(turn), ease::exponentialOut),
                      act::call([this] { finishSpin(); })));
    // "start" must not replace "in" or "out", whose ends open the wheel for clicks and remove it.
    if (phase_ == Phase::Open) {
        playAnimation("start");
    }
}

void FortuneWheel::finishSpin() {
    // Emptying the sector as it is read means that a second call does nothing, so each spin pays
    // once.
    if (const std::optional<int> sector = std::exchange(winningSector_, std::nullopt)) {
        // Also drops the old turn's closing call, which would otherwise end the next spin early.
        _wheelNode->stopAllActions();
        enableButton(kStartButton, true);
        QMAudioUtil::getInstance()->playEffect("sound/ui/title_button.mp3");
        showRewardPopup(*sector);
    }
}

void FortuneWheel::showRewardPopup(int sector) {
    // An item is unlocked before its pop-up is made, so it is kept even if the pop-up cannot be
    // created.
    const Prize prize = win(sector);
    showGetAnimation(prize.amount, prize.iconPath);
}

void FortuneWheel::showGetAnimation(int amount, const std::string& iconPath) {
    if (auto* popup = engine::create<WheelPrizeLayer>(amount, iconPath)) {
        director().getRunningScene()->addChild(popup, kPrizeDepth, "WheelPrizeLayer");
    }
}
