/*
 * Draws numbers from a seed, each by way of `next`, so equal seeds and equal calls give equal
 * results.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64: one word of state, and neighbouring seeds, such as seconds, give unrelated draws.
int Random::next() {
    state_ += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<int>((mixed ^ (mixed >> 31U)) >> 33U);
}

int Random::below(int count) {
    return count > 0 ? next() % count : 0;
}

int Random::between(int low, int high) {
    // In 64 bits, since a wide range overflows an int; 5 to 3 counts -1 and gives `low`.
    const std::int64_t count = std::int64_t{high} - low + 1;
    return count > 0 ? static_cast<int>(low + next() % count) : low;
}

float Random::uniform(float low, float high) {
    // Up to 2^24 a float holds whole numbers exactly, so the fraction stays below 1.
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(below(kSteps)) / kSteps);
}

Random& rng() {
    static Random instance;
    return instance;
}

}  // namespace engine
