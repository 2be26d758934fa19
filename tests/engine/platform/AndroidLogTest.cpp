/*
 * Passes messages with Android priorities to the engine's log and checks the level and text that
 * come out. Each case swaps in a sink that collects lines, logs once and compares the whole
 * result, so an extra line would fail too.
 */
#include "engine/platform/AndroidLog.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Logged = std::pair<LogLevel, std::string>;

std::vector<Logged> linesOf(AndroidLogPriority priority, std::string_view text) {
    std::vector<Logged> lines;
    setLogSink([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    androidLog(priority, "from jni", text);
    // The sink refers to the local vector and must be gone before this function returns.
    setLogSink({});
    return lines;
}

TEST(AndroidLogTest, ShowsPriorityAndTagAndComplainsOnlyOfWarningsAndFailures) {
    using enum AndroidLogPriority;
    const struct {
        AndroidLogPriority priority;
        const char* text;
        Logged shown;
    } kCases[] = {
        {Error, "IAPBillingVelt::init", {LogLevel::Info, "E/from jni: IAPBillingVelt::init"}},
        {Error, "get JavaVM Failed!", {LogLevel::Error, "E/from jni: get JavaVM Failed!"}},
        {Error,
         "SystemFunctionManager::rating() failed!",
         {LogLevel::Error, "E/from jni: SystemFunctionManager::rating() failed!"}},
        {Fatal, "out of memory", {LogLevel::Error, "F/from jni: out of memory"}},
        {Warn, "slow", {LogLevel::Warning, "W/from jni: slow"}},
        {Info,
         "failed once, then worked",
         {LogLevel::Info, "I/from jni: failed once, then worked"}},
        {Verbose, "step", {LogLevel::Info, "V/from jni: step"}},
    };
    for (const auto& [priority, text, shown] : kCases) {
        EXPECT_EQ(linesOf(priority, text), std::vector{shown}) << text;
    }
}

}  // namespace
