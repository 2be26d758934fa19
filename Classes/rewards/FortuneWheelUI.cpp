/*
 * Polls the time of the last free spin every half second and switches the wheel's button between a
 * paused state and a looping dance with the pointing hand. Polling ends itself once the wait is
 * over. It starts again when the button enters the scene and when the wheel, opened by a tap,
 * calls back.
 */
#include "Classes/rewards/FortuneWheelUI.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/rewards/FortuneWheel.h"
#include "Classes/rewards/Prizes.h"
#include "Classes/rewards/RewardClock.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr const char* kButton = "btn_raffle";
constexpr const char* kLockBadge = "lock_getfree";
constexpr const char* kRefreshTimer = "refresh";
constexpr float kRefreshSeconds = 0.5F;
constexpr int kRestFrame = 30;

}  // namespace

bool FortuneWheelUI::initlize() {
    if (!initWithRequiredLayout("res/btn_raffle_ui.csb") || getActionTimeLine() == nullptr) {
        return false;
    }
    setViewVisible(kLockBadge, false);
    playAnimation("in");
    return true;
}

void FortuneWheelUI::onEnter() {
    StudioLayer::onEnter();
    startRefreshing();
}

void FortuneWheelUI::startRefreshing() {
    schedule(kRefreshTimer, kRefreshSeconds, [this](float) { refreshTimer(); });
}

void FortuneWheelUI::refreshTimer() {
    const std::int64_t lastFreeSpin = storedTime(FortuneWheel::kLastFreeSpinKey);
    logInfo("timeNow=====>{}", nowInSeconds());
    logInfo("timeRecord======>{}", lastFreeSpin);
    // This asks whether a rest exists, not how long it is, so a rest of 0 seconds still counts as
    // waiting.
    if (restOfDaysWait(lastFreeSpin)) {
        getActionTimeLine()->pause();
        KRHelper::removeGuidance(findView(kButton));
        return;
    }
    logInfo("enter------->enter");
    unschedule(kRefreshTimer);
    playAnimation("standby", true);
    pointAt(findView(kButton));
}

void FortuneWheelUI::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended || sender->getName() != kButton) {
        return;
    }
    // The weak handle is needed because the button may be gone by the time the wheel calls back.
    FortuneWheel::show([self = Weak(this)] {
        if (self) {
            self->startRefreshing();
        }
    });
    getActionTimeLine()->pauseAtFrame(kRestFrame);
    setViewVisible(kLockBadge, false);
}
