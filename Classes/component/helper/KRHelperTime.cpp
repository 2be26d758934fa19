/*
 * Collects small tools for delayed calls, random values, dates, once-only and daily checks, and
 * cutting text. Dates travel as kDate: convertToDate builds one from milliseconds and an hour
 * offset, and the formatting and day-count calls read it. The once-only and daily checks keep
 * their state in the settings and write it out at once, so their answers hold across restarts.
 */
#include "Classes/component/helper/KRHelper.h"

#include "Classes/component/helper/StringHelper.h"
#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace engine;

namespace {

constexpr const char* kBadRange = "最小值大于最大值错误";
constexpr int kChinaHoursAheadOfUtc = 8;
constexpr int kLetters = 26;

}  // namespace

std::string KRHelper::delayInvoked(float seconds, std::function<void()> function, Node* target) {
    Timers& pending = getInstance()->delayedCalls_;
    // The ledger reseeds the generator, so the same key can well come up twice.
    std::string key = randomUUID(false);
    while (pending.isPending(key)) {
        key = randomUUID(false);
    }
    // With a target the call runs as an action of that node, and the key is not entered in
    // delayedCalls_. Only without a target does the key name a pending timer.
    if (target != nullptr) {
        target->runAction(act::after(seconds, std::move(function)));
    } else {
        pending.once(key, seconds, std::move(function));
    }
    return key;
}

int KRHelper::randomI(int min, int max) {
    return check(min <= max, kBadRange) ? rng().between(min, max) : min;
}

float KRHelper::randomF(float min, float max, int power) {
    if (!check(min <= max, kBadRange)) {
        return min;
    }
    // 0.9F is a hair below 0.9; the slack keeps such a maximum within reach.
    constexpr double kSlack = 1e-3;
    // The result is min plus a whole number of steps, and power sets the decimals. From 0 to 0.9F
    // with power 1, 8.9999998 plus the slack is cut to 9 steps of 0.1. The number of steps must
    // fit an int.
    const double stepsPerUnit = std::pow(10.0, power);
    const auto steps = static_cast<int>((double{max} - min) * stepsPerUnit + kSlack);
    // Capped because the slack and the rounding to float can land a hair above max.
    return std::min(static_cast<float>(min + rng().between(0, steps) / stepsPerUnit), max);
}

std::string KRHelper::randomUUID(bool lowerCase) {
    std::string key = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : key) {
        // Only the x places change, and they get letters without digits. A drawn x is not replaced
        // again, as the loop has moved on.
        if (place == 'x') {
            place = static_cast<char>((lowerCase ? 'a' : 'A') + rng().below(kLetters));
        }
    }
    return key;
}

bool KRHelper::percentToDo(float chance) {
    // Draws whole percents: 0.25 succeeds on 1 to 25, 0 never and 1 always. A chance below 0.01
    // never succeeds.
    return static_cast<float>(rng().between(1, 100)) <= chance * 100;
}

std::int64_t KRHelper::currentTimeMillis() {
    return wallClock().milliseconds();
}

KRHelper::kDate KRHelper::currentTimeDate() {
    return convertToDate(currentTimeMillis(), kChinaHoursAheadOfUtc);
}

std::string KRHelper::getCurrentTimeFormat(const char* format) {
    return convertToDateFormat(currentTimeDate(), format);
}

KRHelper::kDate KRHelper::convertToDate(std::int64_t milliseconds, int hoursAheadOfUtc) {
    // The shift comes first and gmtime_r then splits the time, so the device's time zone plays no
    // part. 0 milliseconds with 8 hours gives 08:00:00 on 1 January 1970, while the date keeps the
    // unshifted 0.
    const std::time_t seconds = milliseconds / 1000 + std::int64_t{hoursAheadOfUtc} * 3600;
    std::tm time{};
    gmtime_r(&seconds, &time);
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
            time.tm_min,         time.tm_sec,     milliseconds};
}

std::string KRHelper::convertToDateFormat(const kDate& date, const char* format) {
    // Longer text is cut to 63 characters. The format may use fewer than the six numbers, but
    // takes them in order from the year.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, date.year, date.month, date.day, date.hour,
                  date.minute, date.second);
    return text.data();
}

int KRHelper::absDay(const kDate& date) {
    using std::chrono::sys_days;
    using std::chrono::year;
    // Counts from 1 January of year 1, which is day 0, so subtracting two results gives the days
    // between dates, across months and years.
    const auto days = sys_days(year(date.year) / date.month / date.day) - sys_days(year(1) / 1 / 1);
    return static_cast<int>(days.count());
}

bool KRHelper::isFirstTimeToDo(const std::string& key) {
    // A key that was never stored reads as true, which is what makes the first call the first
    // time.
    const bool first = settings().getBool(key, true);
    if (first) {
        settings().setBool(key, false);
        settings().flush();
    }
    return first;
}

bool KRHelper::isNewDay() {
    const std::time_t now = wallClock().seconds();
    std::tm today{};
    localtime_r(&now, &today);
    const int year = today.tm_year + 1900;
    // Today is the default, so the very first run does not count as a new day.
    const bool sameYear = settings().getInt("Year", year) == year;
    // The day of the year comes round again, so it is compared together with the year. Both are
    // stored afresh below, so a second call on the same day answers false.
    const bool sameDay = settings().getInt("Day", today.tm_yday) == today.tm_yday;
    settings().setInt("Year", year);
    settings().setInt("Day", today.tm_yday);
    settings().flush();

    if (!sameDay) {
        logInfo("==== New Day !!! ====");
    } else if (!sameYear) {
        logInfo("==== Same day, New Year, Also a New Day !!! ====");
    } else {
        logInfo("==== Same day, Same year ====");
    }
    return !sameDay || !sameYear;
}

std::vector<std::string> KRHelper::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    StringHelper::split(text, separator, &pieces);
    return pieces;
}

std::string KRHelper::splitEdges(const std::string& text, const std::string& left,
                                 const std::string& right) {
    // Takes the last left edge and the first right edge after it: "[a][bc]" with "[" and "]" gives
    // "bc". With either edge missing the answer is empty.
    const std::size_t start = text.find_last_of(left);
    const std::size_t end = start == std::string::npos ? start : text.find(right, start + 1);
    if (end == std::string::npos || end - start < right.size()) {
        return {};
    }
    return text.substr(start + 1, end - start - right.size());
}
