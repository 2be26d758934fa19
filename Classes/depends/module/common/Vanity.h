// What the spa and the make-up area set round the girl: the table under the tool tray, and the
// hints that show a child where to start.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

class CFLayer;
class Tool;
class ToolPageControl;

namespace engine {
class Node;
}

namespace vanity {

// Stands the tray, with its page dots, on a table at the bottom of the screen. Gives the table.
engine::Node* addTable(CFLayer& screen, ToolPageControl* tray);

// A hand over a tool, playing one of the hand layout's animations. The tool may be null.
void showHand(CFLayer& screen, const Tool* tool, const std::string& animation);
void removeHand(CFLayer& screen);

// A picture that blinks where the tool in use belongs, at a point of the design area.
void showTarget(CFLayer& screen, const std::string& picture, engine::Vec2 at);
void removeTarget(CFLayer& screen);
void removeTargetIfReached(CFLayer& screen, const Tool& tool);

}  // namespace vanity
