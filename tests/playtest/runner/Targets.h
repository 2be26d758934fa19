// Where a finger should go: `X Y`, a node's name, `tool PAGE POSITION` or `item N`.
#pragma once

#include "tests/playtest/runner/PlayedGame.h"
#include "tests/playtest/runner/Script.h"

namespace engine {
class Node;
}

namespace playtest {

// Scrolls a tool or an item into view first.
engine::Vec2 readTarget(Words& words, PlayedGame& game);
// The tool or item itself, wherever it is.
engine::Node& readLockable(Words& words);

}  // namespace playtest
