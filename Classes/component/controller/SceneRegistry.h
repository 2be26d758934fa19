// The list of the game's screens. Its source file is the one place that includes them all.
#pragma once

#include "Classes/component/controller/SceneEnter.h"

#include <vector>

struct SceneEntry {
    SceneEnter::SceneType type;
    const char* className;
    engine::Scene* (*createScene)();
};

std::vector<SceneEntry> registeredScenes();
