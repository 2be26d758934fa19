/*
 * Passes each line to the sink if one is set, whatever its level, and otherwise to standard error,
 * without info lines unless verbose. One mutex guards the sink and the flag.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct Log {
    // Recursive, because the sink runs with the lock held and may itself log.
    std::recursive_mutex mutex;
    LogSink sink;
    bool verbose = std::getenv("ENGINE_LOG") != nullptr;
};

Log& theLog() {
    // Never deleted, so destructors at exit can still log.
    static auto* instance = new Log;
    return *instance;
}

}  // namespace

void setVerboseLogging(bool verbose) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().verbose = verbose;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

void logLine(LogLevel level, std::string_view line) {
    // In the order of `LogLevel`, whose value is the index.
    static constexpr std::array kLevelNames{"info", "warning", "error"};
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (log.sink) {
        log.sink(level, line);
    } else if (log.verbose || level != LogLevel::Info) {
        const std::string text =
            fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

void reportFailedCheck(std::string_view message, const char* file, int line) {
    const std::string_view path = file;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    logError("{} ({}:{})", message, path.substr(path.rfind('/') + 1), line);
}

}  // namespace engine
