/*
 * Gives the system's time until `set` fixes a time of its own; `followSystem` goes back.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t WallClock::milliseconds() const {
    if (isSet_) {
        return microseconds_ / 1000;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void WallClock::set(std::int64_t epochSeconds) {
    isSet_ = true;
    microseconds_ = epochSeconds * 1'000'000;
}

void WallClock::advance(double bySeconds) {
    // Rounded to whole microseconds: 1/60 s adds 16667. On a clock not set this is lost, as `set`
    // overwrites the sum.
    microseconds_ += std::llround(bySeconds * 1e6);
}

void WallClock::followSystem() {
    isSet_ = false;
}

WallClock& wallClock() {
    static WallClock instance;
    return instance;
}

}  // namespace engine
