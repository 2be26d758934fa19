// Sends analytics events to the Java side. Those sent before it has registered are dropped.
#pragma once

#include "Classes/component/helper/SingleTon.h"

#include <cstdint>
#include <map>
#include <string>

class QMAnalysis : public LastingSingleTon<QMAnalysis> {
public:
    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::string& value,
                   const std::map<std::string, std::string>& details);

    // One event is timed at a time: `endEvent` sends the whole seconds since the last
    // `beginEvent`, whatever its name was.
    void beginEvent(const std::string& name);
    void endEvent(const std::string& name);

    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
    static std::int64_t currentTimeMillis();

private:
    std::int64_t eventBeginSeconds_ = 0;
};
