// Builds node trees from layout files (docs/file-formats.md).
//
//     Node* root = loadLayout("res/home.csb");
//     root->setContentSize(screenSize);
//     applyLayout(*root);
//     Timeline::load("res/home.csb", root)->play("in");
#pragma once

#include "engine/ui/Placement.h"

#include <string>

namespace engine {

class Node;
class Widget;

// Null, after one log line, when the file cannot be used.
Node* loadLayout(const std::string& path);
// The same for the older form of file, a tree of widgets with no timeline.
Widget* loadWidgetTree(const std::string& path);

}  // namespace engine
