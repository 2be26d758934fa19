// How a play area answers the child: a word from the girl, and sparkles.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

#include <array>
#include <iterator>
#include <string>

namespace engine {
class Node;
}

namespace cheer {

inline constexpr int kSparkleZ = 100;

// What she may say of anything new to wear.
inline constexpr std::array kPraiseForFinery{
    "sound/voice/it_looks_perfect_on_me.mp3",
    "sound/voice/this_is_made_for_me.mp3",
    "sound/voice/classy.mp3",
    "sound/voice/charming.mp3",
    "sound/voice/elegant.mp3",
    "sound/voice/perfect.mp3",
    "sound/voice/love_it_so_much.mp3.mp3",
    "sound/voice/stunning.mp3",
    "sound/voice/you_always_choose_best_for_me.mp3",
};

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
