/*
 * Hands analytics events, the debug switch and the end of a session to the `AnalyticsJNI`
 * singleton. The only state kept here is the start time that `beginEvent` stores and `endEvent`
 * subtracts.
 */
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"

#include "Classes/depends/ZolvexLibrary/analytics/android/AnalyticsJNI.h"
#include "engine/base/Clock.h"

#include <cstdio>

namespace {

constexpr const char* kDivider = "***************************";

}  // namespace

void QMAnalysis::sendEvent(const std::string& name, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(name, value);
}

void QMAnalysis::sendEvent(const std::string& name, const std::string& value,
                           const std::map<std::string, std::string>& details) {
    AnalyticsJNI::getInstance()->sendEvent(name, value, details);
}

void QMAnalysis::beginEvent(const std::string& /*name*/) {
    std::puts(kDivider);
    // Both ends are cut to whole seconds before they are subtracted. A begin at 1999 ms and an end
    // at 2000 ms send "1", while 1000 ms to 1999 ms sends "0".
    eventBeginSeconds_ = currentTimeMillis() / 1000;
}

void QMAnalysis::endEvent(const std::string& name) {
    std::puts(kDivider);
    // The start time is not reset, so a second `endEvent` measures from the same begin.
    sendEvent(name, std::to_string(currentTimeMillis() / 1000 - eventBeginSeconds_));
}

void QMAnalysis::setDebugMode(bool debug) {
    AnalyticsJNI::getInstance()->setDebugMode(debug);
}

bool QMAnalysis::getDebugMode() {
    return AnalyticsJNI::getInstance()->getDebugMode();
}

void QMAnalysis::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}

std::int64_t QMAnalysis::currentTimeMillis() {
    return engine::wallClock().milliseconds();
}
