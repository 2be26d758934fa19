/*
 * Sets up the screen that the tool tests share: it writes the pictures, hands the scene to the
 * tool manager and collects the names carried by the done event. The helpers then add a model and
 * tools to that scene and turn strokes into press, move and release.
 */
#include "tests/game/tools/ToolFixture.h"

#include "engine/input/Events.h"
#include "engine/render/Image.h"

using namespace engine;

ToolFixture::ToolFixture() {
    writePicture("tool.png", 60, 60, kTransparent);
    writePicture("brush.png", 20, 20);
    writePicture("skin.png", 100, 100, kGreen);
    writeLook("look.png");
    writeFile("trail.plist", R"({"picture": "tool.png", "burst": 1, "rate": 0, "duration": 0,
        "life": [1, 1], "area": [0, 0], "direction": [0, 0], "speed": [0, 0], "gravity": [0, 0],
        "drag": 0, "size": [1, 1], "rotation": [0, 0], "spin": [0, 0], "colours": ["#ffffff"],
        "growth": [[0, 1]], "opacity": [[0, 1]], "additive": false})");
    manager().takeOver(scene());
    doneEvents_ = events().listen<LogicData>(
        kLogicDoneEvent, [this](const LogicData& data) { done_.push_back(data.name); });
}

ToolFixture::~ToolFixture() {
    // The manager is a single shared instance, so letting it go here keeps one test's tools and
    // callbacks out of the next.
    ToolManager::releaseManager();
}

BoneModel* ToolFixture::addModel(Vec2 origin, float scale) {
    writeFile("doll.ExportJson", R"({"name": "doll", "bones": [
        {"name": "face", "at": [0, 50], "displays": ["skin.png"], "display": 0},
        {"name": "spot_1", "at": [-200, 50], "displays": ["skin.png"], "display": 0},
        {"name": "spot_2", "at": [200, 50], "displays": ["skin.png"], "display": 0}]})");
    // The model is created by name, so its file has to be written and added first.
    boneModelFiles().add("doll.ExportJson");
    auto* model = create<BoneModel>("doll");
    model->setPosition(origin);
    model->setScale(scale);
    // The order of -1 draws the model behind the tools, which are added at 0.
    scene()->addChild(model, -1);
    return model;
}

Tool* ToolFixture::addTool(const ToolBehaviour& behaviour, const ToolBean& bean, Vec2 at) {
    Tool* tool = Tool::create("tool.png", "tool.png", "tool.png");
    tool->setDragPoint(kAnchorCenter);
    tool->setActionPoint(kAnchorCenter);
    tool->setPosition(at);
    setToolBehaviour(*tool, behaviour);
    tool->setLogicData(bean);
    scene()->addChild(tool);
    manager().registerTool(tool);
    return tool;
}

void ToolFixture::writeLook(const std::string& path, int side) const {
    Image look(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            look.at(column, row) = row < side / 2 ? kRed : kBlue;
        }
    }
    // The 1 by 1 picture is written only to get the full path, and the look then replaces it.
    ASSERT_TRUE(look.savePng(writePicture(path, 1, 1)));
}

void ToolFixture::takeTo(const Tool* tool, Vec2 point) {
    // The press goes to where the tool is now, not to where it was added.
    press(tool->getWorldBoundingBox().center());
    // The move that starts a use is not passed to the logic.
    moveTo(point);
}

void ToolFixture::stroke(const Tool* tool, Vec2 from, Vec2 to) {
    takeTo(tool, from);
    moveTo(to);
    release();
}
