/*
 * Answers questions about the running scene by walking its tree afresh on each call, so nothing is
 * remembered between frames. `visibleNodes` gathers the nodes in sight and turns the list round,
 * and the searches by name and by class take the first match in it. With no running scene the
 * results are simply empty.
 */
#include "tests/playtest/runner/Stage.h"

#include "Classes/component/controller/SceneRegistry.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace playtest::stage {

namespace {

bool isInSight(const Node& node) {
    const Rect screen(Vec2(), director().getVisibleSize());
    // A clear layer, such as the tool tray, is seen through its children.
    const bool shows =
        node.getDisplayedOpacity() > 0 || (!node.cascadesOpacity() && !node.getChildren().empty());
    return shows && node.getWorldBoundingBox().intersects(screen);
}

void collect(Node& node, std::vector<Node*>& found) {
    // A hidden node hides its whole subtree. One that is merely out of sight does not, so its
    // children are still visited below.
    if (!node.isVisible()) {
        return;
    }
    if (isInSight(node)) {
        found.push_back(&node);
    }
    for (Node* child : node.getChildren()) {
        collect(*child, found);
    }
}

void print(const Node& node, int depth) {
    if (!node.isVisible()) {
        return;
    }
    // Nodes left out add no indentation: their children print at the depth the node itself would
    // have had.
    const bool listed = !node.getName().empty() && isInSight(node);
    if (listed) {
        const Rect box = node.getWorldBoundingBox();
        fmt::print("{:{}}{} {:.0f} {:.0f} {:.0f}x{:.0f}\n", "", 2 * depth, node.getName(),
                   box.minX(), box.minY(), box.size.width, box.size.height);
    }
    for (const Node* child : node.getChildren()) {
        print(*child, depth + (listed ? 1 : 0));
    }
}

}  // namespace

std::string screenName() {
    const Scene* scene = director().getRunningScene();
    for (const SceneEntry& entry : registeredScenes()) {
        // A screen is recognised by a direct child of the scene that bears a registered class
        // name.
        if (scene != nullptr && scene->getChildByName(entry.className) != nullptr) {
            return entry.className;
        }
    }
    return {};
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> found;
    if (Scene* scene = director().getRunningScene()) {
        collect(*scene, found);
    }
    // The walk puts parents before children and earlier siblings before later ones; reversed,
    // whatever lies on top comes first.
    std::ranges::reverse(found);
    return found;
}

Node* find(const std::string& name) {
    const std::vector<Node*> nodes = visibleNodes();
    const auto found = std::ranges::find(nodes, name, &Node::getName);
    return found != nodes.end() ? *found : nullptr;
}

Vec2 centreOf(const Node& node) {
    return node.getWorldBoundingBox().center();
}

void printTree() {
    if (const Scene* scene = director().getRunningScene()) {
        print(*scene, 0);
    }
}

}  // namespace playtest::stage
