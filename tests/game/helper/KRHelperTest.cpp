#include "Classes/component/helper/KRHelper.h"

#include "engine/animation/BoneModel.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Timeline.h"
#include "tests/support/EngineFixture.h"

#include <set>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};

class KRHelperTest : public EngineFixture {
protected:
    // A 100-point square at the parent's corner, whose touches are noted by their type's number.
    Node* addPad(Node* parent, std::string& heard, bool move = false) {
        auto* pad = create<ColorLayer>(kRed, Size(100, 100));
        parent->addChild(pad);
        const auto note = [&heard](const KRHelper::_EventParams& touch) {
            heard += std::to_string(static_cast<int>(touch.type)) +
                     (touch.isTouchEndedInSide() ? "!" : "");
        };
        KRHelper::setNodeEvent(pad, move, note, true);
        return pad;
    }
};

TEST_F(KRHelperTest, ANodeTakesTouchesInsideItOnlyWhileItCanBeSeen) {
    std::string below;
    std::string above;
    addPad(scene(), below);
    auto* group = add<Node>();
    addPad(group, above);
    tap({50, 50});
    tap({150, 50});
    drag({50, 50}, {150, 50}, 1);
    group->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(above, "02!012");
    EXPECT_EQ(below, "02!");
}

TEST_F(KRHelperTest, AMovingNodeFollowsTheRawFingerDistance) {
    std::string heard;
    auto* group = add<Node>();
    group->setScale(2);
    const Node* pad = addPad(group, heard, true);
    drag({150, 150}, {180, 110});
    EXPECT_TRUE(isNear(pad->getPosition(), {30, -40}));
}

TEST_F(KRHelperTest, TheInputLockCoversEverythingAndDoesNotStack) {
    std::string heard;
    KRHelper::lockScreen();
    KRHelper::lockScreen();
    addPad(scene(), heard)->setGlobalZOrder(1000);
    tap({50, 50});
    EXPECT_EQ(heard, "");
    EXPECT_EQ(pixelAt({300, 300}), kBlack);
    KRHelper::unlockScreen();
    tap({50, 50});
    EXPECT_EQ(heard, "02!");
}

TEST_F(KRHelperTest, ALayoutPlaysReportsOnceAndHasItsWidgetsWired) {
    writePicture("b.png", 80, 80);
    writeFile("a.csb", R"({
        "root": {"kind": "node", "size": [640, 960], "children": [
            {"kind": "node", "name": "group", "size": [30, 40]},
            {"kind": "button", "name": "go", "picture": "b.png", "at": [100, 100]}]},
        "animations": [{"name": "idle", "duration": 0.2, "motions": {}}]})");
    int ends = 0;
    int taps = 0;
    Node* root =
        KRHelper::loadRunCSBAction("a.csb", "idle", true, [&](Node*, Timeline*) { ++ends; });
    scene()->addChild(root);
    const auto count = [&](Widget*, WidgetTouch phase) {
        taps += phase == WidgetTouch::Ended ? 1 : 0;
    };
    EXPECT_EQ(KRHelper::findViewByName(root, "group", count), nullptr);
    EXPECT_EQ(KRHelper::findViewByName<Sprite>(root, "go", count), nullptr);
    tap({100, 100});
    EXPECT_NE(KRHelper::findViewByName<Node>(root, "go", count), nullptr);
    tap({100, 100});
    run(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(KRHelper::loadCSB("a.csb", "group")->getContentSize(), Size(30, 40));
    EXPECT_EQ(KRHelper::loadRunCSBAction("missing.csb", "idle", false), nullptr);
}

TEST_F(KRHelperTest, MarginsFollowAWidgetThatMoves) {
    auto* widget = add<Widget>();
    KRHelper::widgetMarginTo(widget, 1, 2, 3, 4);
    KRHelper::widgetMarginTo(widget, 10, KRHelper::kKeepMargin, 30, 40);
    widget->runAction(KRHelper::widgetMoveBy(widget, 0, {5, 1}));
    widget->runAction(KRHelper::widgetMoveBy(widget, 0.1F, {5, 1}));
    run(0.3F);
    EXPECT_TRUE(isNear(widget->getPosition(), {10, 2}));
    EXPECT_EQ(widget->getMargin(), (Margin{20, 0, 20, 42}));
}

TEST_F(KRHelperTest, DelayedCallsAllRunUnlessTheirTargetHasGone) {
    std::string ran;
    for (const char* name : {"a", "b"}) {
        rng().seed(7);
        KRHelper::delayInvoked(0, [&ran, name] { ran += name; });
    }
    auto* target = add<Node>();
    KRHelper::delayInvoked(
        0.1F, [&] { ran += "c"; }, target);
    KRHelper::delayInvoked(
        1, [&] { ran += "d"; }, target);
    EXPECT_EQ(ran, "");
    run(0.5F);
    target->removeFromParent();
    run(1);
    EXPECT_EQ(ran, "abc");
}

TEST_F(KRHelperTest, RandomNumbersReachBothEndsAndNoFurther) {
    std::set<int> integers;
    std::set<long> tenths;
    for (int draw = 0; draw < 500; ++draw) {
        integers.insert(KRHelper::randomI(-1, 1));
        tenths.insert(std::lround(KRHelper::randomF(0.5F, 0.9F, 1) * 10));
        ASSERT_LE(KRHelper::randomF(5, 10, 2), 10);
    }
    EXPECT_EQ(integers, (std::set{-1, 0, 1}));
    EXPECT_EQ(tenths, (std::set<long>{5, 6, 7, 8, 9}));
    EXPECT_EQ(KRHelper::randomI(2, 1), 2);
    EXPECT_EQ(countLogged("最小值大于最大值错误"), 1);
}

TEST_F(KRHelperTest, DatesAndFirstTimes) {
    const auto text = [](std::int64_t milliseconds, int hours) {
        return KRHelper::convertToDateFormat(KRHelper::convertToDate(milliseconds, hours),
                                             "%d-%d-%d %d:%d:%d");
    };
    EXPECT_EQ(text(0, 8), "1970-1-1 8:0:0");
    EXPECT_EQ(text(951782461000, 0), "2000-2-29 0:1:1");
    EXPECT_EQ(KRHelper::absDay({2000, 3, 1}), 730179);

    EXPECT_TRUE(KRHelper::isFirstTimeToDo("key"));
    EXPECT_FALSE(KRHelper::isNewDay());
    restart();
    wallClock().advance(86400);
    EXPECT_FALSE(KRHelper::isFirstTimeToDo("key"));
    EXPECT_TRUE(KRHelper::isNewDay());
    EXPECT_FALSE(KRHelper::isNewDay());
}

TEST_F(KRHelperTest, ACaptureScalesAndCentresItsNodesAndPutsThemBack) {
    auto* layer = add<Layer>();
    layer->addChild(create<ColorLayer>(kRed, Size(100, 100)));
    layer->setPosition(7, 9);
    layer->setScale(3, 4);
    const Affine before = layer->getTransform();

    const Image photo = KRHelper::captureScreen({layer}, {320, 480}, false)->readPixels();
    EXPECT_EQ(photo.at(48, 479 - 48), kRed);
    EXPECT_EQ(photo.at(52, 479 - 48), kTransparent);
    EXPECT_EQ(layer->getTransform(), before);
}

TEST_F(KRHelperTest, AScaledCopyIsUpright) {
    Image picture(20, 20);
    std::fill_n(picture.pixels().begin(), 20 * 10, kRed);
    Sprite* copy = KRHelper::getScaleSprite(create<Sprite>(create<Texture>(picture)), 2);
    copy->setPosition(100, 100);
    scene()->addChild(copy);
    EXPECT_EQ(pixelAt({115, 115}), kRed);
    EXPECT_EQ(pixelAt({115, 85}), kBlack);
}

TEST_F(KRHelperTest, BonesAreHiddenShownTouchedAndAnimatedInTurn) {
    writePicture("b.png", 40, 40, kRed);
    writeFile("doll.json", R"({"name": "doll",
        "bones": [{"name": "nose", "at": [100, 100], "displays": ["b.png"]}],
        "animations": [{"name": "a", "duration": 0.1, "motions": {}},
                       {"name": "b", "duration": 0.1, "motions": {}}]})");
    ASSERT_TRUE(boneModelFiles().add("doll.json"));
    auto* doll = add<BoneModel>("doll");
    step();
    KRHelper::hideBone(doll, "nose");
    KRHelper::hideBone(doll, "tail");
    KRHelper::hideBone(nullptr, "nose");
    EXPECT_EQ(pixelAt({100, 100}), kBlack);
    KRHelper::showBone(doll, "nose");
    step();
    EXPECT_EQ(pixelAt({100, 100}), kRed);

    int touches = 0;
    KRHelper::addBoneEvent(scene(), doll, "nose", [&](const auto&) { ++touches; });
    tap({115, 115});
    tap({125, 115});
    EXPECT_EQ(touches, 2);

    KRHelper::sequenceAniamtions(doll, {"a", "b", "SequenceEnd", "a"});
    run(1);
    EXPECT_EQ(countLogged("a = a, t = 1"), 1);
    EXPECT_EQ(countLogged("b = b, t = 1"), 1);
}

TEST_F(KRHelperTest, DebugAidsActOnlyInDebugMode) {
    auto* node = add<Node>();
    node->setContentSize({200, 200});
    KRHelper::debugScale(node, 0.5F);
    KRHelper::debugRect({0, 0, 10, 10}, node);
    EXPECT_TRUE(node->getChildren().empty());
    KRHelper::setDebugModel(true);
    KRHelper::debugScale(node, 0.5F);
    tap({65, 100});
    EXPECT_EQ(node->getScale(), 0.5F);
}

}  // namespace
