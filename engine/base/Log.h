// The log, with fmt's `{}` formats, and assertions that do not stop the game.
//
//     logInfo("index {}", index);             // shown only when asked for
//     logWarning("cannot load {}", path);     // always shown, as errors are
//     if (!check(bone != nullptr, "bone can not be null")) return;
//
// Any thread may log.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Info lines are dropped unless this is on. It starts on when ENGINE_LOG is set in the environment.
void setVerboseLogging(bool verbose);

// Sends every line, of any level, to `sink` in place of standard error; an empty sink undoes that.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void reportFailedCheck(std::string_view message, const char* file, int line);

// Logs the message and the caller's place as an error unless `holds`, and returns `holds`.
inline bool check(bool holds, std::string_view message, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
    if (!holds) {
        reportFailedCheck(message, file, line);
    }
    return holds;
}

}  // namespace engine
