// Dims the whole screen except for a hole in the shape of one bone's picture or paint.
#pragma once

namespace engine {
class Bone;
class Node;
}  // namespace engine

// For a parent that lies at the world's origin. Null if the bone shows neither kind of display.
engine::Node* createBoneSpotlight(const engine::Bone& bone);
