#include "engine/action/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ease {
namespace {

// An easing inside an overshooting one is asked for values that GLM refuses.
float unit(float t) {
    return std::clamp(t, 0.0F, 1.0F);
}

}  // namespace

Easing in(float rate) {
    return [rate](float t) { return std::pow(unit(t), rate); };
}

Easing out(float rate) {
    return in(1 / rate);
}

float sineIn(float t) {
    return glm::sineEaseIn(unit(t));
}

float sineOut(float t) {
    return glm::sineEaseOut(unit(t));
}

float sineInOut(float t) {
    return glm::sineEaseInOut(unit(t));
}

float backIn(float t) {
    return glm::backEaseIn(unit(t));
}

float backOut(float t) {
    return glm::backEaseOut(unit(t));
}

float bounceOut(float t) {
    return glm::bounceEaseOut(unit(t));
}

float elasticOut(float t) {
    return glm::elasticEaseOut(unit(t));
}

float exponentialOut(float t) {
    // The bare curve ends a thousandth short, which is a visible jump after many turns of a wheel.
    constexpr float kHalvings = 10;
    return (1 - std::exp2(-kHalvings * unit(t))) / (1 - std::exp2(-kHalvings));
}

}  // namespace engine::ease
