/*
 * Turns a JSON description into a tree of nodes, parents before children. `build` makes a node by
 * its kind, then places, paints and equips it before descending, because children are placed by
 * the size of their holder. Both loaders run it inside `readJsonFile`, so one refused value ends
 * the whole build and the caller gets null.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/scene/Director.h"
#include "engine/storage/JsonFile.h"
#include "engine/ui/Components.h"
#include "engine/ui/NodeKinds.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kDeepestNesting = 64;

Pin readPin(const JsonValue& word, std::string_view start, std::string_view end) {
    return word.choice<Pin>(
        {{start, Pin::Start}, {"centre", Pin::Center}, {end, Pin::End}, {"stretch", Pin::Stretch}});
}

void resize(Node& node, Size size) {
    if (auto* text = dynamic_cast<Text*>(&node)) {
        text->setBox(size);
    } else {
        node.setContentSize(size);
    }
}

// Keeps the position, scale, pins and parent size of the file in a `Placement`, and applies the
// first state to the node itself.
void place(Node& node, const JsonValue& description, const Node* parent) {
    auto* rest = create<Placement>();
    rest->parentSize = parent != nullptr ? parent->getContentSize() : Size();
    rest->position = description["at"].point(rest->parentSize.center());
    rest->scale = description["scale"].point({1, 1});
    rest->rotation = description["rotation"].number(0);
    // Two words, across and then up, such as "left" and "stretch". Without them the defaults of
    // `Placement` stay.
    if (const JsonValue pin = description["pin"]) {
        rest->across = readPin(pin.item(0), "left", "right");
        rest->up = readPin(pin.item(1), "bottom", "top");
    }
    if (const JsonValue size = description["size"]) {
        resize(node, size.size());
    }
    node.setAnchorPoint(description["anchor"].point(parent != nullptr ? kAnchorCenter : Vec2()));
    node.setPosition(rest->position);
    node.setScale(rest->scale.x, rest->scale.y);
    node.setRotation(rest->rotation);
    // A root is placed by whoever adds it, and must not follow that parent's size.
    if (parent != nullptr) {
        node.attach(rest);
    }
}

void paint(Node& node, const JsonValue& description) {
    node.setCascadeOpacity(true);
    node.setCascadeColor(true);
    // 0.5 gives 127.5, which rounds to 128.
    node.setOpacity(static_cast<int>(std::lround(255 * description["opacity"].number(1))));
    node.setColor(description["colour"].color(kWhite));
    node.setVisible(description["visible"].flag(true));
}

void equip(Node& node, const JsonValue& description) {
    if (const JsonValue sound = description["audio"]) {
        node.attach(create<AudioComponent>(node.getName(), sound.text()));
    }
    if (const JsonValue custom = description["custom"]) {
        node.attach(create<CustomDataComponent>(custom.text()));
    }
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        // When the field is left out, the widget keeps what its kind has set.
        widget->setTouchEnabled(description["touchable"].flag(widget->isTouchEnabled()));
    }
}

// Children of a scroll view go into its container, and so are placed by the container's size, not
// the view's.
Node& holderOfChildren(Node& node) {
    const auto* view = dynamic_cast<ScrollView*>(&node);
    return view != nullptr ? *view->getContainer() : node;
}

Node* build(const JsonValue& description, const Node* parent = nullptr, int depth = 0) {
    // Bounds the recursion, and with it the stack. The root has depth 0, so depth 64 still passes
    // and 65 is refused.
    if (depth > kDeepestNesting) {
        description.refuse("is nested too deeply");
    }
    Node* node = createNodeOfKind(description);
    node->setName(description["name"].text(""));
    place(*node, description, parent);
    paint(*node, description);
    equip(*node, description);
    Node& holder = holderOfChildren(*node);
    for (const JsonValue& child : description["children"].items()) {
        holder.addChild(build(child, &holder, depth + 1));
    }
    return node;
}

}  // namespace

Node* loadLayout(const std::string& path) {
    Node* root = nullptr;
    const bool isGood = readJsonFile(path, [&](const JsonValue& file) {
        root = build(file["root"]);
        if (file["fills_screen"].flag(false)) {
            // Comes after the build, when the placements have already recorded the parent sizes of
            // the file.
            root->setContentSize(director().getVisibleSize());
            applyLayout(*root);
        }
    });
    // A bad "fills_screen" is refused after `root` is set, so the pointer alone does not tell
    // success.
    return isGood ? root : nullptr;
}

Widget* loadWidgetTree(const std::string& path) {
    Widget* root = nullptr;
    readJsonFile(path, [&](const JsonValue& file) {
        root = dynamic_cast<Widget*>(build(file["widget_tree"]));
        if (root == nullptr) {
            file["widget_tree"].refuse("must be a widget");
        }
    });
    // Null after a refusal: either `build` ended before the assignment, or the cast gave null.
    return root;
}

}  // namespace engine
