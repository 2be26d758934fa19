// The platform SDK's services, which screens reach through `IRCManager`. Nothing is cached, and
// until Java has registered every answer is false or 0.
#pragma once

#include <cstdint>
#include <string>

class QMAppBilling {
public:
    bool getSwitchState(const std::string& key) const;
    bool showRatingntrance() const;
    void showUserCenter() const;
    void showNuvoMoreGame() const;
    std::int64_t getServerTimeVelt() const;
};
