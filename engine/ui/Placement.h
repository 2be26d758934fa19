// Where a layout file put a node, and how the node follows its parent's size.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Node;

// The layout pass: moves and stretches every pinned node below `root` whose parent has changed
// size since the last pass.
void applyLayout(Node& root);

enum class Pin { Start, Center, End, Stretch };

// Attached to each node of a layout. Timelines measure their keys from this rest pose.
struct Placement : Object {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Pin across = Pin::Center;
    Pin up = Pin::Center;
    Size parentSize;
};

}  // namespace engine
