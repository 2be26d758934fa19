// The game in a window. The mouse is a finger and Ctrl-drag a second one; a touch screen works as
// it is; Escape is the back key; minimising goes to the background; closing quits.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Engine.h"

#include <optional>

namespace engine {

// Runs on the calling thread until the game quits, and gives the process's exit code.
int runDesktop(Application& application, const EngineOptions& options);

// From any thread: holds the game in the background while something covers it, such as a video.
void setCovered(bool covered);

// From any thread: the middle of the game's window, from the desktop's top left corner. Nothing
// while it is minimised.
std::optional<Vec2> getWindowCenter();

}  // namespace engine
