#include "Classes/rewards/VideoRation.h"

#include "Classes/rewards/RewardClock.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kWindowStartKey = "ONEDAY_CLICK_ADS_TIME_KEY";
constexpr const char* kVideoCountKey = "CLICK_ADS_COUNT_KEY";
constexpr const char* kRestStartKey = "LAST_CLICK_ADS_TIME_KEY";
constexpr int kVideosPerWindow = 21;
constexpr int kVideosBetweenRests = 2;
constexpr std::int64_t kRestSeconds = 60;

}  // namespace

VideoRation::VideoRation()
    : m_lOneDayClickTime(storedTime(kWindowStartKey)),
      m_iClickAdsCount(settings().getInt(kVideoCountKey)) {
    logInfo("AdsRewardLayer::-lastTimeString------------>{}", m_lOneDayClickTime);
    if (hasExpired()) {
        m_lOneDayClickTime = 0;
        m_iClickAdsCount = 0;
        storeWindow(nowInSeconds());
    }
}

// A start far in the future means that the clock has been set back.
bool VideoRation::hasExpired() const {
    return std::abs(nowInSeconds() - m_lOneDayClickTime) > kSecondsPerDay;
}

void VideoRation::storeWindow(std::int64_t start) const {
    settings().setInt(kVideoCountKey, m_iClickAdsCount);
    storeTime(kWindowStartKey, start);
}

void VideoRation::countVideo() {
    if (hasExpired()) {
        m_lOneDayClickTime = nowInSeconds();
        m_iClickAdsCount = 0;
    }
    ++m_iClickAdsCount;
    storeWindow(m_lOneDayClickTime);
    if (m_iClickAdsCount % kVideosBetweenRests == 0) {
        storeTime(kRestStartKey, nowInSeconds());
    }
}

std::int64_t VideoRation::secondsToWait() const {
    if (m_iClickAdsCount >= kVideosPerWindow) {
        return kSecondsPerDay;
    }
    if (m_lOneDayClickTime == 0) {
        return 0;
    }
    const std::int64_t restStart = storedTime(kRestStartKey);
    const std::int64_t wait = restStart + kRestSeconds - nowInSeconds();
    if (wait < 0) {
        logInfo("处理未达到当期最大次数");
        return 0;
    }
    logInfo("lastClickTime--------->{}", restStart);
    logInfo("nextTimeDistance--------->{}", wait);
    return wait;
}

bool VideoRation::isLastSecondOfRest() const {
    return m_lOneDayClickTime != 0 && storedTime(kRestStartKey) + kRestSeconds == nowInSeconds();
}
