// The bridges' lines in the log, under the tag "from jni".
#pragma once

#include "engine/base/Log.h"

#include <string_view>

inline void logBridgeFailure(std::string_view message) {
    engine::logError("from jni: {}", message);
}

// Normal operation: kept off the player's terminal unless asked for.
inline void logBridgeTrace(std::string_view message) {
    engine::logInfo("from jni: {}", message);
}
