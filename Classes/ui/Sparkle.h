// A particle effect that plays once and then takes itself away.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// `position` is in the parent's space. Null when the file does not load.
engine::ParticleSystem* addSparkle(engine::Node* parent, const std::string& path,
                                   engine::Vec2 position, int zOrder);
// The same, emitting for `seconds` in place of the file's own duration.
engine::ParticleSystem* addSparkle(engine::Node* parent, const std::string& path,
                                   engine::Vec2 position, int zOrder, float seconds);
