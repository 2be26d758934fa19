// The bridges' lines in the phone's log: every one at error priority under the tag "from jni",
// traces of normal operation too, so that no log filter on a phone hides them. Only the words tell
// a failure from a trace, so a failure says that something failed ("get JavaVM Failed!").
#pragma once

#include "engine/platform/AndroidLog.h"

#include <string_view>

inline constexpr std::string_view kBridgeLogTag = "from jni";

inline void logBridge(std::string_view message) {
    engine::androidLog(engine::AndroidLogPriority::Error, kBridgeLogTag, message);
}
