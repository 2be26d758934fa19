// Turns a tool table (docs/tools.md) into a tray of registered tools, for any play area.
//
//     tray_ = loadToolTray("configs/SpaConfig.csv", 250, 10, model,
//                          [this](int page) { pageChange(page); },
//                          [this](Tool* tool) { toolAdded(tool); });
//
// The `ToolManager` must have been registered, and the model placed, before.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"

// The class names of a tool's five effects and its logic.
struct ToolBehaviour {
    std::string defaultEffect = "none";
    std::string beforeEffect = "none";
    std::string usingEffect = "none";
    std::string afterEffect = "none";
    std::string clickEffect = "none";
    std::string logic{};
};

// For a tool made in code, before it is registered.
void setToolBehaviour(Tool& tool, const ToolBehaviour& behaviour);

// The tray has no parent yet, and is empty if the table cannot be read. It keeps `onPageChange`.
// `onToolAdded` is called for each tool once that is in the tray and has its logic.
ToolPageControl* loadToolTray(const std::string& path, float height, float marginBottom,
                              engine::Node* model, ToolPageControl::PageCallback onPageChange,
                              const std::function<void(Tool*)>& onToolAdded);
