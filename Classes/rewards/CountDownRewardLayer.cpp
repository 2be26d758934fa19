/*
 * Runs a button that waits out a stored start time, and a pop-up that gives three items once the
 * wait is over. One refresh, run ten times a second, reads the stored time and updates both views
 * until the wait ends. The pop-up hangs on the running scene and is held weakly, so neither view
 * relies on the other staying. Opening the bag stores a flag that keeps the button from being made
 * again, while the present button stays just long enough to show the items.
 */
#include "Classes/rewards/CountDownRewardLayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/rewards/Prizes.h"
#include "Classes/rewards/RewardClock.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array kItemIds{"21114", "21213", "21005"};
constexpr const char* kOpenedKey = "KEY_COUNT_DOWN_GET_FLAG";
constexpr const char* kStartKey = "KEY_COUNT_DOWN_RECORD";

constexpr const char* kBagButton = "btn_countdown";
constexpr const char* kOpenButton = "btn_buy";
constexpr const char* kCount = "count";
constexpr const char* kRefreshTimer = "refresh";
constexpr float kRefreshSeconds = 0.1F;
constexpr int kDepth = 100;
constexpr int kItemDepth = 200;

bool hasBeenOpened() {
    return settings().getBool(kOpenedKey);
}

}  // namespace

// The button

CountDownRewardLayer* CountDownRewardLayer::showInNode(Node* parent, int unused) {
    CountDownRewardLayer* bag = hasBeenOpened() ? nullptr : create(parent, unused);
    if (bag != nullptr) {
        parent->addChild(bag, kDepth, "CountDownRewardLayer");
        bag->showCountDownRewardLayer();
    }
    return bag;
}

CountDownRewardLayer* CountDownRewardLayer::create(Node* /*parent*/, int /*unused*/) {
    return engine::create<CountDownRewardLayer>();
}

void CountDownRewardLayer::onEnter() {
    StudioLayer::onEnter();
    schedule(kRefreshTimer, kRefreshSeconds,
             [this](float seconds) { refreshCountDownUI(seconds); });
}

void CountDownRewardLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type == WidgetTouch::Ended && sender->getName() == kBagButton) {
        showCountDownRewardAnimation();
    }
}

// The count-down

void CountDownRewardLayer::updateCountDownRecord() {
    storeTime(kStartKey, nowInSeconds());
}

std::string CountDownRewardLayer::getTimeString(std::int64_t seconds) {
    return clockText(seconds);
}

void CountDownRewardLayer::refreshCountDownUI(float /*seconds*/) {
    // Zero means that the count-down has not begun, so the first refresh begins it. Later
    // refreshes keep the stored start, even after a restart of the game.
    if (storedTime(kStartKey) == 0) {
        updateCountDownRecord();
    }
    const std::optional<std::int64_t> rest = restOfDaysWait(storedTime(kStartKey));
    showWait(*this, "name_bg", rest);
    if (!rest) {
        // With the wait over there is nothing left to count, so the timer stops. This also keeps
        // the hand from being set ten times a second.
        unschedule(kRefreshTimer);
        pointAt(findView(kBagButton));
    }
    if (_bagPopUp) {
        showWait(*_bagPopUp, "price_bg", rest);
        if (auto* open = _bagPopUp->findView<Button>(kOpenButton)) {
            // The wait is enforced here alone: `openBag` does not check the time itself.
            open->setEnabled(!rest);
        }
    }
}

void CountDownRewardLayer::showWait(const StudioLayer& view, std::string_view backing,
                                    std::optional<std::int64_t> rest) {
    // Both views call their text node by the same name and differ only in the backing behind it,
    // so the caller passes that.
    view.setViewVisible(backing, rest.has_value());
    view.setViewVisible(kCount, rest.has_value());
    if (rest) {
        setViewText(view.getRootNode(), kCount, getTimeString(*rest));
    }
}

// The pop-up

void CountDownRewardLayer::showCountDownRewardAnimation() {
    // The button outlives the opening by about two seconds while the items are shown. Without the
    // flag, a tap in that time could bring the bag up again.
    if (_bagPopUp || hasBeenOpened()) {
        return;
    }
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    _bagPopUp = createWithCSB("res/quantity_countdown.csb");
    // The previous pop-up left this set, and the new one's buttons would be ignored.
    isPopUpClosing_ = false;
    director().getRunningScene()->addChild(_bagPopUp, kDepth, "GiftBagPopup");
    _bagPopUp->playAnimation("in");
    // The timer may have stopped already, so the new pop-up is filled in here and does not wait
    // for a tick.
    refreshCountDownUI(0);
    // The pop-up is not a child of this button and may outlive it, hence the weak reference.
    _bagPopUp->setButtonCallback([self = Weak(this)](Widget* sender, WidgetTouch type) {
        if (self) {
            self->onCountDownBagButtonClick(sender, type);
        }
    });
    QMAdsManager::getInstance()->showBannerAds();
}

void CountDownRewardLayer::onCountDownBagButtonClick(Widget* sender, WidgetTouch type) {
    // Clicks during the "out" animation are dropped, so the items cannot be given twice.
    if (type != WidgetTouch::Ended || isPopUpClosing_) {
        return;
    }
    if (sender->getName() == kOpenButton) {
        openBag();
    }
    // The banner that came with the pop-up must not stay over the map.
    QMAdsManager::getInstance()->setBannerVisibility(NoBannerNode::_iBannerCount <= 0);
    removeCountDownBag();
}

void CountDownRewardLayer::removeCountDownBag() {
    if (StudioLayer* popup = _bagPopUp) {
        isPopUpClosing_ = true;
        // The callback holds the pop-up and not this button, which may be gone first.
        popup->playAnimationThen("out", [popup] { popup->removeFromParent(); });
    }
}

void CountDownRewardLayer::openBag() {
    QMAdsManager::getInstance()->showFullAds("main");
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    KRHelper::removeGuidance(findView(kBagButton));
    giveItems();
    settings().setBool(kOpenedKey, true);
    updateCountDownRecord();
}

// All are unlocked at once, and then shown one a second. The button leaves with the last.
void CountDownRewardLayer::giveItems() {
    for (std::size_t place = 0; place < kItemIds.size(); ++place) {
        std::string icon;
        // An item that is not found leaves the icon empty. Its turn is still scheduled, because
        // the last turn must remove the button in either case.
        if (CSVItem* item = IRCManager::getInstance()->findCSVItem(kItemIds.at(place))) {
            item->purchase();
            icon = prizeIconPath(*item);
        }
        const auto present = [this, icon, isLast = place + 1 == kItemIds.size()] {
            if (!icon.empty()) {
                showGetAnimation(icon);
            }
            if (isLast) {
                removeFromParent();
            }
        };
        // Each turn has its own key, so the three can wait side by side, with delays of 0, 1 and 2
        // seconds.
        scheduleOnce(fmt::format("key_for_aniamti_{}", place), static_cast<float>(place), present);
    }
}

void CountDownRewardLayer::showGetAnimation(const std::string& iconPath) {
    showPrizeReceived(1, iconPath, kItemDepth);
}
