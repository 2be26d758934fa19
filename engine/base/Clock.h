// The wall clock. Everything that asks for the date or time asks here, so that a test can set it.
#pragma once

#include <cstdint>

namespace engine {

class WallClock {
public:
    // Both count from the epoch.
    std::int64_t milliseconds() const;
    std::int64_t seconds() const { return milliseconds() / 1000; }

    // Leaves the system's time: from now on the clock moves only with frames and `advance`.
    void set(std::int64_t epochSeconds);
    // Moves a set clock, backwards too.
    void advance(double bySeconds);
    void followSystem();

private:
    bool isSet_ = false;
    std::int64_t microseconds_ = 0;
};

WallClock& wallClock();

}  // namespace engine
