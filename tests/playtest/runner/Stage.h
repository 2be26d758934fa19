// Looks at what is on stage, without touching it.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace playtest::stage {

// The class of the screen on show; empty during a fade, the loading screen and the splash.
std::string screenName();

// The nodes that a player could see, or see the children of, topmost first.
std::vector<engine::Node*> visibleNodes();
// The topmost of them with this name, or of this class; null if there is none.
engine::Node* find(const std::string& name);
template <class T>
T* find() {
    for (engine::Node* node : visibleNodes()) {
        if (auto* found = dynamic_cast<T*>(node)) {
            return found;
        }
    }
    return nullptr;
}

engine::Vec2 centreOf(const engine::Node& node);
// The visible named nodes, indented, with their bounds in the world.
void printTree();

}  // namespace playtest::stage
