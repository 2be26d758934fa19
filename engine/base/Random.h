// Chance. The game draws from `rng()` and never from `rand()`, so a seed repeats a whole run.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t value = 1) : state_(value) {}
    void seed(std::uint64_t value) { state_ = value; }

    // 0 to 2^31 - 1.
    int next();
    // 0 to count - 1; 0 when count is not positive.
    int below(int count);
    // Both ends included.
    int between(int low, int high);
    float uniform(float low = 0, float high = 1);

private:
    std::uint64_t state_;
};

Random& rng();

}  // namespace engine
