/*
 * Gives a phone's log line its place in the engine's log. The priority and the text together
 * choose the level, the priority alone chooses the letter, and both go out in a single `logLine`;
 * nothing is kept between calls.
 */
#include "engine/platform/AndroidLog.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool reportsAFailure(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    // Found anywhere and in any case, so "Failed!" and "FAILURE" both count.
    return lower.find("fail") != std::string::npos;
}

LogLevel levelOf(AndroidLogPriority priority, std::string_view text) {
    switch (priority) {
        case AndroidLogPriority::Fatal:
            return LogLevel::Error;
        case AndroidLogPriority::Error:
            return reportsAFailure(text) ? LogLevel::Error : LogLevel::Info;
        case AndroidLogPriority::Warn:
            return LogLevel::Warning;
        default:
            return LogLevel::Info;
    }
}

char letterOf(AndroidLogPriority priority) {
    constexpr std::array kLetters{'V', 'D', 'I', 'W', 'E', 'F'};
    // Verbose is 2, so Error, which is 6, gives index 4 and 'E'. A number below Verbose wraps
    // round to a huge index and gets '?', like one above Fatal.
    const auto index =
        static_cast<std::size_t>(priority) - static_cast<std::size_t>(AndroidLogPriority::Verbose);
    return index < kLetters.size() ? kLetters[index] : '?';
}

}  // namespace

void androidLog(AndroidLogPriority priority, std::string_view tag, std::string_view text) {
    logLine(levelOf(priority, text), fmt::format("{}/{}: {}", letterOf(priority), tag, text));
}

}  // namespace engine
