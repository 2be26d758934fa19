// How a play area answers the child: a word from the girl, and sparkles.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

#include <iterator>
#include <string>

namespace engine {
class Node;
}

namespace cheer {

inline constexpr int kSparkleZ = 100;

// The girl says a line, unless she has begun one in the last four seconds.
void say(const std::string& voicePath);

// Adds a particle file at a point of the parent. It removes itself when it has finished.
void sparkle(engine::Node* parent, const std::string& particlePath, engine::Vec2 at,
             int z = kSparkleZ);
// One of the three sparkles that suit anything.
const char* anySparkle();

// An even draw from an array or vector that is not empty.
template <class Choices>
auto anyOf(const Choices& choices) {
    return choices[engine::rng().below(static_cast<int>(std::size(choices)))];
}

}  // namespace cheer
