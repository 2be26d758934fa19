/*
 * Checks that a layout file becomes a tree of nodes, that pinned children follow a change of size,
 * and that the timeline animates them from where the pins put them. The tests share one layout,
 * loaded and put on stage by the fixture's constructor, with its timeline bound to the loaded
 * root. Times are checked in frames of a sixtieth of a second.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Components.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Timeline.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Two nodes are called ok, the button and the sprite in the list, so the motions tell them apart
// by the path list/ok. The button stands 40 from the right edge and the corner 10 below the top;
// these are the distances that pinning must keep.
constexpr const char* kLayout = R"({
  "root": {"kind": "node", "size": [640, 960], "children": [
    {"kind": "panel", "name": "shade", "size": [640, 960], "pin": ["stretch", "stretch"],
     "fill": "#ff0000", "fill_opacity": 0.5, "children": [
       {"kind": "node", "name": "corner", "at": [10, 950], "pin": ["left", "top"]}]},
    {"kind": "button", "name": "ok", "picture": "white.png", "at": [600, 50], "scale": [2, 2],
     "pin": ["right", "bottom"], "custom": "hello",
     "children": [{"kind": "node", "name": "ok_Audio", "audio": "pop.mp3"}]},
    {"kind": "scroll_view", "name": "list", "size": [100, 100], "inner_size": [100, 300],
     "children": [{"kind": "sprite", "name": "ok", "picture": "missing.png"}]}]},
  "animations": [
    {"name": "in", "duration": 0.5, "motions": {
      "ok": {"offset": [[0, [100, 0]], [0.5, [0, 0]]], "scale": [[0, [0.5, 1]]]},
      "list/ok": {"visible": [[0, true], [0.25, false]]}}},
    {"name": "spin", "duration": 1, "motions": {"ok": {"rotation": [[0, 0], [1, 360]]}}}]})";

class LayoutTest : public EngineFixture {
protected:
    LayoutTest() {
        writePicture("white.png", 20, 20);
        writeFile("popup.csb", kLayout);
        root_ = loadLayout("popup.csb");
        scene()->addChild(root_);
        timeline_ = Timeline::load("popup.csb", root_);
        ok_ = root_->getChildByName<Button>("ok");
    }

    // Setting the size alone does not move the children; the layout pass does.
    void growTo(Size size) {
        root_->setContentSize(size);
        applyLayout(*root_);
    }

    Node* root_;
    Timeline* timeline_;
    Button* ok_;
};

TEST_F(LayoutTest, BuildsTheTreeWithItsComponentsAndPassesOpacityDown) {
    EXPECT_EQ(ok_->findAttachment<CustomDataComponent>()->getText(), "hello");
    ok_->findByName("ok_Audio")->findAttachment<AudioComponent>()->playEffect();
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"pop.mp3"});
    EXPECT_NE(root_->findByName<ScrollView>("list")->getContainer()->getChildByName("ok"), nullptr);
    // The picture is 20 wide, so the button reaches x = 615 only with its scale of 2 applied: it
    // spans 580 to 620.
    EXPECT_EQ(pixelAt({615, 50}), kWhite);
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {128, 0, 0}));
    root_->setOpacity(128);
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {64, 0, 0}));
}

TEST_F(LayoutTest, PinsKeepTheirDistancesHoweverOftenThePassRuns) {
    growTo({1000, 1000});
    growTo({720, 1400});
    applyLayout(*root_);
    EXPECT_EQ(root_->findByName("shade")->getBoundingBox(), Rect(0, 0, 720, 1400));
    // Measured from the original distances, not from the last pass: 1400 - 10 = 1390 here and 720
    // - 40 = 680 for the button. The list has neither a pin nor a place and lands in the centre.
    EXPECT_EQ(root_->findByName("corner")->toWorld({}), Vec2(10, 1390));
    EXPECT_EQ(root_->findByName("list")->getPosition(), Vec2(360, 700));
    EXPECT_EQ(ok_->getPosition(), Vec2(680, 50));
}

TEST_F(LayoutTest, AnimationsMoveFromThePinnedRestPoseAndHoldTheirEnd) {
    growTo({720, 960});
    // The timeline must hold on to the node it found when loaded, since a search by name would now
    // fail.
    ok_->setName("renamed");
    timeline_->play("in");
    // Offsets add to the pinned place, 680 + 100, and scales multiply the node's own, 2 * 0.5 = 1.
    // After 15 of 30 frames half of the offset is left: 730.
    EXPECT_EQ(ok_->getPosition(), Vec2(780, 50));
    EXPECT_EQ(ok_->getScaleX(), 1);
    step(15);
    EXPECT_TRUE(isNear(ok_->getPosition(), {730, 50}));
    run(1);
    EXPECT_EQ(ok_->getPosition(), Vec2(680, 50));
    EXPECT_FALSE(root_->findByName("list")->findByName("ok")->isVisible());
    EXPECT_FALSE(timeline_->isPlaying());
}

TEST_F(LayoutTest, TheLastFrameCallbackStaysAndHearsEachPassButNoStoppedAnimation) {
    int calls = 0;
    timeline_->setLastFrameCallback([&] { ++calls; });
    timeline_->play("in");
    run(0.25F);
    timeline_->play("spin", true);
    timeline_->play("unknown");
    // Starting spin cut off the first animation, which therefore gives no call, and the unknown
    // name leaves spin running. Its passes of 60 frames end at 60, 120 and 180, so frame 179 has
    // heard two.
    step(179);
    EXPECT_EQ(calls, 2);
    step();
    EXPECT_EQ(calls, 3);
    timeline_->play("in");
    run(3);
    EXPECT_EQ(calls, 4);
}

TEST_F(LayoutTest, TheCallbackMayPlayOnOrRemoveTheLayout) {
    const Weak<Timeline> watched = timeline_;
    timeline_->setLastFrameCallback([this] {
        // The callback replaces itself while it is running, so the end of spin calls the new one,
        // which removes the whole layout and the timeline with it.
        timeline_->setLastFrameCallback([this] { root_->removeFromParent(); });
        timeline_->play("spin");
    });
    timeline_->play("in");
    run(1);
    // Half a second goes to the first animation and half to spin, 180 degrees; one frame is 6
    // degrees, which the tolerance allows for.
    EXPECT_NEAR(ok_->getRotation(), 180, 7);
    run(1);
    EXPECT_FALSE(watched);
}

TEST_F(LayoutTest, PausesOnAFrameCountedThroughAllAnimations) {
    timeline_->play("in", true);
    timeline_->pauseAtFrame(45);
    run(1);
    // The first animation takes frames 0 to 30, so frame 45 is 15 frames into spin: a quarter of
    // 360 degrees.
    EXPECT_NEAR(ok_->getRotation(), 90, 0.01);
}

TEST_F(LayoutTest, TheOlderFormMustHaveAWidgetAtItsRoot) {
    writeFile("old.json",
              R"({"widget_tree": {"kind": "panel", "children": [{"kind": "button"}]}})");
    EXPECT_EQ(loadWidgetTree("old.json")->getChildren().size(), 1U);
    // A plain node is not a widget, so this root gives null where the panel above was accepted.
    writeFile("plain.json", R"({"widget_tree": {"kind": "node"}})");
    EXPECT_EQ(loadWidgetTree("plain.json"), nullptr);
}

}  // namespace
