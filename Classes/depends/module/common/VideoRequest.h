// A play area's request for a rewarded video. It waits a moment, so that the child sees the lock
// sparkle first, and only one is pending at a time, so that a double tap plays one video.
#pragma once

#include "engine/base/Scheduler.h"

#include <string>

class VideoRequest {
public:
    // Does nothing while another is pending.
    void start(const std::string& sort, long position, float delay);
    // For when the outcome has come, or nobody will be there to hear it.
    void drop() { timers_.cancelAll(); }

private:
    void ask(const std::string& sort, long position);

    engine::Timers timers_;
};
