// An ad event as a record, for those that are handed one in place of listening.
#pragma once

#include <string>

struct AdsNotification {
    enum class Status { Closed = 4, Rewarded = 5 };

    // An `ADS_TYPE`.
    int adType = 0;
    Status status = Status::Closed;
    std::string name{};
    int amount = 0;
    bool skipped = false;
};
