/*
 * Feeds damaged files to each loader and expects a refusal with one log message instead of a
 * crash. Each test gives a loader, a small good file and a list of text replacements that each
 * break one rule. The shared helper first proves that the good file loads, so that a refusal can
 * be put down to the damage.
 */
#include "engine/animation/BoneModel.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using Loader = std::function<bool(const std::string& path)>;
// Turns the first text of a good file into the second.
using Damage = std::pair<std::string, std::string>;

class BadFilesTest : public EngineFixture {
protected:
    BadFilesTest() {
        // Companions for the files under test: a picture of 8 by 8 pixels and an object with no
        // content.
        writePicture("dot.png", 8, 8);
        writeFile("empty.json", "{}");
    }

    void expectOnlyGoodLoads(const Loader& load, const std::string& good,
                             const std::vector<Damage>& damages) {
        writeFile("good.json", good);
        EXPECT_TRUE(load("good.json"));
        expectRefused(load, std::nullopt);
        // Junk for any format: no text, a file cut in half, valid JSON of the wrong type, and
        // nesting deep enough to exhaust a careless recursive parser.
        for (const std::string& junk :
             {std::string(), good.substr(0, good.size() / 2), std::string("7"),
              std::string(100000, '[') + std::string(100000, ']')}) {
            expectRefused(load, junk);
        }
        for (const auto& [from, to] : damages) {
            // The trace is cut short because one replacement is a huge nested text.
            SCOPED_TRACE(to.substr(0, 60));
            // Only the first match is replaced, and replace throws if the text is absent, so a
            // damage that no longer fits its good file fails the test.
            expectRefused(load, std::string(good).replace(good.find(from), from.size(), to));
        }
    }

private:
    void expectRefused(const Loader& load, const std::optional<std::string>& bytes) {
        // A fresh name for each attempt keeps the log count to this file alone. Without bytes
        // nothing is written, which tests a missing file.
        const std::string path = "bad" + std::to_string(++count_) + ".json";
        if (bytes) {
            writeFile(path, *bytes);
        }
        EXPECT_FALSE(load(path)) << path;
        EXPECT_EQ(countLogged(path), 1) << path;
    }

    int count_ = 0;
};

TEST_F(BadFilesTest, Layouts) {
    std::string deep;
    // Each level opens a children list around the next, and the second loop closes them in turn,
    // so the result is well-formed and only its depth is at fault.
    for (int level = 0; level < 20000; ++level) {
        deep += R"([{"kind": "node", "children": )";
    }
    deep += "[]";
    for (int level = 0; level < 20000; ++level) {
        deep += "}]";
    }
    // The layout and its timeline are loaded from the same file, so either can refuse it. A
    // refused layout gives a null root, for which Timeline::load returns without reading the file,
    // so the failure is not logged twice.
    expectOnlyGoodLoads(
        [](const std::string& path) { return Timeline::load(path, loadLayout(path)) != nullptr; },
        R"({"root": {"kind": "node", "children": [
              {"kind": "panel", "name": "a", "size": [9, 9], "fill": "#102030", "children": []}]},
            "animations": [{"name": "in", "duration": 1,
                            "motions": {"a": {"opacity": [[0, 0], [1, 1, "out"]]}}}]})",
        {{"panel", "teapot"},
         {R"("panel")", R"("text", "font": "none.ttf", "font_size": 9)"},
         {"[9, 9]", "[9]"},
         {"[9, 9]", "[9, -1]"},
         {"[9, 9]", "[9, 1e30]"},
         {"#102030", "#10203g"},
         {"[]", deep},
         {"[0, 0]", "[2, 0]"},
         {"out", "sideways"},
         {R"("duration": 1)", R"("duration": -1)"}});
}

TEST_F(BadFilesTest, BoneModels) {
    // The damages are a display index past the only display, a bone that is its own parent, and a
    // display that is not a picture name.
    expectOnlyGoodLoads([](const std::string& path) { return boneModelFiles().add(path); },
                        R"({"name": "m", "bones": [{"name": "a", "displays": ["dot.png"],
                                                    "display": 0}]})",
                        {{R"("display": 0)", R"("display": 1)"},
                         {R"("display": 0)", R"("parent": "a")"},
                         {R"(["dot.png"])", "[7]"}});
}

TEST_F(BadFilesTest, Atlases) {
    // The good region ends exactly at the picture's edge, 2 + 6 = 8; a width of 7 reaches 9 and
    // must be refused, as must an empty or negative one.
    expectOnlyGoodLoads(
        [](const std::string& path) { return create<Skeleton>("empty.json", path) != nullptr; },
        R"({"pages": [{"picture": "dot.png", "regions": {"a": [2, 2, 6, 6]}}]})",
        {{"dot.png", "none.png"}, {"6, 6", "7, 6"}, {"6, 6", "6, 0"}, {"2, 2", "-2, 2"}});
}

TEST_F(BadFilesTest, Skeletons) {
    // The damages break references between parts, such as an unknown bone or slot, and counts that
    // must agree: with three vertices, index 3, a fourth uv or only two weights are all wrong.
    expectOnlyGoodLoads(
        [](const std::string& path) { return create<Skeleton>(path, "empty.json") != nullptr; },
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"default": {"s": {"m": {"kind": "weighted_mesh", "picture": "dot.png",
                "vertices": [[0, 0], [9, 0], [0, 9]], "uvs": [[0, 0], [1, 0], [0, 1]],
                "triangles": [0, 1, 2], "weights": [{"a": 1}, {"a": 1}, {"a": 1}]}}}},
            "animations": [{"name": "go", "duration": 1, "motions": {"a": {}}}]})",
        {{R"("bone": "a")", R"("bone": "b")"},
         {R"({"name": "a"})", R"({"name": "a", "parent": "a"})"},
         {R"({"s": )", R"({"t": )"},
         {"dot.png", "none.png"},
         {"[0, 1, 2]", "[0, 1, 3]"},
         {"[0, 1, 2]", "[0, 1]"},
         {"[1, 0], ", "[1, 0], [1, 1], "},
         {R"({"a": 1}, )", ""},
         {R"({"a": 1})", R"({"b": 1})"},
         {R"({"a": {}})", R"({"b": {}})"}});
}

TEST_F(BadFilesTest, Particles) {
    // A burst of 1e12 is a valid number, so it has to be refused for its size.
    expectOnlyGoodLoads(
        [](const std::string& path) { return create<ParticleSystem>(path) != nullptr; },
        R"({"picture": "dot.png", "burst": 5, "life": [1, 2], "size": [3, 4]})",
        {{"dot.png", "none.png"}, {"5", "1e12"}, {"[1, 2]", R"("long")"}});
}

}  // namespace
