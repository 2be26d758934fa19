// An easing bends an action's progress: 0 stays 0 and 1 stays 1. An empty one is linear.
#pragma once

#include <functional>

namespace engine {

using Easing = std::function<float(float)>;

namespace ease {

// t to the power of `rate`, and of 1 / `rate`.
Easing in(float rate);
Easing out(float rate);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Draws back before it sets off; overshoots before it settles.
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);
float exponentialOut(float t);

}  // namespace ease
}  // namespace engine
