/*
 * Keeps times as whole seconds in the settings and works out what is left of a day's wait.
 */
#include "Classes/rewards/RewardClock.h"

#include "Classes/component/helper/KRHelper.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace engine;

namespace {

// Leaves room to add and subtract times, whatever a damaged save holds.
constexpr std::int64_t kFurthestTime = std::numeric_limits<std::int64_t>::max() / 4;

}  // namespace

std::int64_t nowInSeconds() {
    return KRHelper::currentTimeMillis() / 1000;
}

std::int64_t storedTime(const std::string& key) {
    // Text that is not a number reads as 0, and one too large stops at the type's limit before the
    // clamp narrows it.
    const std::int64_t time = std::strtoll(settings().getString(key).c_str(), nullptr, 10);
    return std::clamp(time, -kFurthestTime, kFurthestTime);
}

void storeTime(const std::string& key, std::int64_t time) {
    settings().setString(key, std::to_string(time));
    settings().flush();
}

std::optional<std::int64_t> restOfDaysWait(std::int64_t start) {
    const std::int64_t rest = start + kSecondsPerDay - nowInSeconds();
    // The last second counts as waiting: exactly one day after the start gives 0, and one second
    // later gives no value.
    return rest >= 0 ? std::optional(rest) : std::nullopt;
}

std::string clockText(std::int64_t seconds) {
    // 3661 seconds give "01:01:01". Hours are not wrapped at a day, so 100 hours read "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour,
                       seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}
