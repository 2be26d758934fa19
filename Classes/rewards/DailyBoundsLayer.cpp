/*
 * Keeps two saved numbers, the day of the last claim and the count of days claimed in this round,
 * and builds the daily pop-up from them. A tap on the next day's button or beside the buttons
 * leads to `claimNextDay`, which pays through the parent coin counter, saves both numbers and
 * starts a delayed fade. A tap after that closes the pop-up at once. A static weak pointer keeps a
 * single pop-up open at a time.
 */
#include "Classes/rewards/DailyBoundsLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "Classes/rewards/RewardClock.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/UiNames.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"

#include <array>

using namespace engine;

namespace {

// The pay for a day lies one place before its number: day 1 is at 0 and pays 10, day 5 is at 4 and
// pays 60.
constexpr std::array kCoinsByDay{10, 20, 30, 40, 60};
constexpr int kDays = kCoinsByDay.size();
constexpr const char* kClaimedKey = "key_daily";
constexpr const char* kLastClaimKey = "key_last_get_day";
constexpr int kNever = 0;

constexpr int kDepth = 65534;
constexpr float kFadeInSeconds = 0.2F;
constexpr float kLingerSeconds = 0.65F;
constexpr float kFadeOutSeconds = 0.45F;
constexpr int kClosingTag = 1;

}  // namespace

// The record

long DailyBoundsLayer::todayAwayFrom() {
    return nowInSeconds() / kSecondsPerDay;
}

bool DailyBoundsLayer::isBoundsTime() {
    const int lastClaim = settings().getInt(kLastClaimKey, kNever);
    // Any day other than the last claim's will do, even an earlier one if the device's clock was
    // set back.
    return lastClaim == kNever || lastClaim != todayAwayFrom();
}

bool DailyBoundsLayer::isStepOverDay() {
    const int lastClaim = settings().getInt(kLastClaimKey, kNever);
    // After a claim on day 20000, day 20001 is a step of 1 and the round goes on; on day 20002 the
    // step is 2 and a day was missed.
    return lastClaim != kNever && todayAwayFrom() - lastClaim > 1;
}

int DailyBoundsLayer::getSavedDaily() {
    const int claimed = settings().getInt(kClaimedKey);
    // A saved count out of range is read as a new round, so that the count plus one is always a
    // day from 1 to 5.
    return claimed >= 0 && claimed < kDays ? claimed : 0;
}

void DailyBoundsLayer::updateDaily(int claimed) {
    // The fifth claim is saved as 0, which starts the next round.
    settings().setInt(kClaimedKey, claimed < kDays ? claimed : 0);
    settings().flush();
}

void DailyBoundsLayer::updateTodayAwayFrom() {
    settings().setInt(kLastClaimKey, static_cast<int>(todayAwayFrom()));
    settings().flush();
}

// Opening

DailyBoundsLayer* DailyBoundsLayer::showInNode(CoinLayer* coinLayer, Node* node) {
    // A pop-up that is still open is shown afresh, even if today's bonus has been claimed
    // meanwhile.
    if (!m_pDBLayer) {
        m_pDBLayer = coinLayer != nullptr && isBoundsTime() ? create(node) : nullptr;
        if (!m_pDBLayer) {
            return nullptr;
        }
        coinLayer->addChild(m_pDBLayer, kDepth, "DailyBoundsLayer");
        QMAudioUtil::getInstance()->playEffect(names::kPopSound);
    }
    m_pDBLayer->showDailyBounds();
    return m_pDBLayer;
}

DailyBoundsLayer* DailyBoundsLayer::create(Node* /*node*/) {
    return engine::create<DailyBoundsLayer>();
}

bool DailyBoundsLayer::init() {
    if (!initWithRequiredLayout("res/daily bonus.csb")) {
        return false;
    }
    const auto began = [this](Touch&) {
        onTouchBesideButtons();
        return true;
    };
    input().addTouchListener(this, {.began = began, .swallows = true});
    m_pDailyPanel = findView("daily_Panel");
    // The other methods use the panel without a check, so a layout that lacks it must fail here.
    return m_pDailyPanel != nullptr;
}

void DailyBoundsLayer::onEnter() {
    StudioLayer::onEnter();
    QMAdsManager::getInstance()->showBannerAds();
}

void DailyBoundsLayer::onExit() {
    if (m_pDBLayer == this) {
        m_pDBLayer.reset();
    }
    QMAdsManager::getInstance()->setBannerVisibility(NoBannerNode::_iBannerCount <= 0);
    StudioLayer::onExit();
}

Button* DailyBoundsLayer::dayButton(int day) const {
    return findView<Button>(fmt::format("day{}", day));
}

void DailyBoundsLayer::showDailyBounds() {
    playAnimation("default");
    // This must come before the count is read, or the old round would go on after a missed day.
    if (isStepOverDay()) {
        updateDaily(0);
    }
    const int claimed = getSavedDaily();
    for (int day = 1; day <= kDays; ++day) {
        if (Button* button = dayButton(day)) {
            // With 2 claimed, days 3 to 5 stay enabled, though `onButtonClick` accepts only day 3.
            button->setEnabled(day > claimed);
        }
    }
    m_pDailyPanel->setOpacity(0);
    m_pDailyPanel->runAction(act::fadeIn(kFadeInSeconds));
    // With 2 claimed this plays "day3_in", or "day2_in" if today's claim is already made. After a
    // fifth claim the count is 0, and the lower limit gives "day1_in".
    playAnimation(fmt::format("day{}_in", isBoundsTime() ? claimed + 1 : std::max(claimed, 1)));
}

// Claiming

void DailyBoundsLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type == WidgetTouch::Ended && isBoundsTime() && sender == dayButton(getSavedDaily() + 1)) {
        claimNextDay();
    }
}

void DailyBoundsLayer::onTouchBesideButtons() {
    if (isBoundsTime()) {
        claimNextDay();
    } else {
        closeDailyBounds(0);
    }
}

void DailyBoundsLayer::claimNextDay() {
    const int day = getSavedDaily() + 1;
    Button* button = dayButton(day);
    auto* counter = dynamic_cast<CoinLayer*>(getParent());
    // Nothing is saved before this point, so a failed claim can be tried again.
    if (button == nullptr || counter == nullptr) {
        return;
    }
    QMAnalysis::getInstance()->sendEvent("DailyBounds", fmt::format("DailyBounds{}", day));
    button->setEnabled(false);
    counter->addCoinWithAction(kCoinsByDay.at(day - 1),
                               button->toWorld(button->getContentSize().center()), false);
    // From here on `isBoundsTime` is false, so another tap closes the pop-up and does not pay
    // twice.
    updateTodayAwayFrom();
    updateDaily(day);
    closeDailyBounds(kLingerSeconds);
}

void DailyBoundsLayer::closeDailyBounds(float delay) {
    if (fading_) {
        return;
    }
    // A close that is still lingering is replaced, so a tap can cut the 0.65 seconds short. Once
    // the fade has begun, `fading_` turns further calls away, and `finish` runs once.
    m_pDailyPanel->stopActionsByTag(kClosingTag);
    m_pDailyPanel->runAction(
        act::sequence(act::after(delay, [this] { fading_ = true; }), act::fadeOut(kFadeOutSeconds),
                      act::call([this] { finish(); })),
        kClosingTag);
}

void DailyBoundsLayer::finish() {
    if (m_closeCallback) {
        // Called before the removal, which may destroy this layer and the callback with it.
        m_closeCallback();
    }
    removeFromParent();
}
