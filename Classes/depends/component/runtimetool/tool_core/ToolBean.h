// What a tool's logic works on. Each logic reads the texts in its own way: see docs/tools.md.
#pragma once

#include "engine/scene/Node.h"

#include <string>

struct ToolBean {
    engine::Weak<engine::Node> model{};
    std::string boneName{};
    std::string brushPath{};
    std::string targetPath{};
    std::string particle{};
    std::string soundLoop{};
    std::string soundClick{};
};
