// Time as the reward pop-ups keep it: whole seconds since the epoch, stored as decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t nowInSeconds();
// 0 when the setting is missing or no number.
std::int64_t storedTime(const std::string& key);
// Flushes.
void storeTime(const std::string& key, std::int64_t time);

// What is left of a day's wait that began at `start`. It is over only once its last second, which
// reads 0, has passed.
std::optional<std::int64_t> restOfDaysWait(std::int64_t start);
// Such as "01:01:01".
std::string clockText(std::int64_t seconds);
