/*
 * Checks the geometry of nodes, how colour passes down the tree, and what nodes hear as they join
 * or leave the stage. Positions are compared in world space with y pointing up, and stage events
 * through a shared diary. Some tests change the tree during a walk over it or carry a node from
 * one scene to the next.
 */
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "tests/engine/scene/StageRecorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class NodeTest : public DiaryKeeper, public EngineFixture {
protected:
    Node* recorder(const std::string& name) { return create<StageRecorder<Node>>(name, diary); }
};

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor) {
    auto* node = add<Node>();
    node->setContentSize({100, 40});
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition(300, 200);
    node->setScale(2);
    node->setRotation(90);
    // The anchor, local (50, 20), sits at (300, 200). The point (100, 20) is 50 to its right,
    // doubled to 100, and a clockwise quarter turn points that down: (300, 100). The box of 200 by
    // 80 becomes 80 by 200 about the same centre.
    EXPECT_TRUE(isNear(node->toWorld({100, 20}), {300, 100}));
    EXPECT_TRUE(isNear(node->toLocal({340, 200}), {50, 40}));
    EXPECT_TRUE(isNear(node->getBoundingBox().origin, {260, 100}));
    EXPECT_TRUE(isNear(node->getBoundingBox().size.toVec2(), {80, 200}));
    node->setScale(0);
    // A scale of zero has no inverse, so the local point must fall outside the content instead of
    // seeming to hit it.
    EXPECT_FALSE(Rect({}, node->getContentSize()).contains(node->toLocal({300, 200})));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerYetScalesAboutItsCentre) {
    auto* layer = add<Layer>();
    layer->setScale(0.5F);
    // The layer is 640 by 960. Halved about its centre (320, 480), it starts at (160, 240); once
    // the anchor counts for the position, that centre moves to (0, 0) and the corner to (-160,
    // -240).
    EXPECT_EQ(layer->getBoundingBox(), Rect(160, 240, 320, 480));
    layer->setAnchorIgnoredForPosition(false);
    EXPECT_EQ(layer->getBoundingBox(), Rect(-160, -240, 320, 480));
}

TEST_F(NodeTest, ACarriedNodeReachesTheWorldThroughItsCarrier) {
    auto* model = add<Node>();
    model->setPosition(100, 50);
    model->setScale(2);
    const Ref<Node> display = create<Node>();
    display->setPosition(1, 1);
    display->setCarrier(model);
    display->setOuterTransform(Affine::translation({10, 0}));
    // The node's own position and the outer transform give (11, 1); the carrier doubles that and
    // adds (100, 50). Once the carrier is gone, (11, 1) is left.
    EXPECT_EQ(display->toWorld({}), Vec2(122, 52));
    model->removeFromParent();
    step();
    EXPECT_EQ(display->toWorld({}), Vec2(11, 1));
}

TEST_F(NodeTest, OpacityAndColourPassDownOnlyOnRequest) {
    auto* parent = add<Node>();
    auto* child = create<Node>();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedColor(), Color(255, 255, 255, 128));
    parent->setCascadeOpacity(true);
    // 128 * 128 / 255 is about 64. The child's own values stay as set, so they show again after it
    // leaves the parent.
    EXPECT_EQ(child->getDisplayedColor(), Color(255, 255, 255, 64));
    parent->setCascadeColor(true);
    EXPECT_EQ(child->getDisplayedColor(), Color(255, 0, 0, 64));
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedColor(), Color(255, 255, 255, 128));
}

TEST_F(NodeTest, HearsOfTheStageInOrderAndLosesItsActionsOnLeaving) {
    Node* parent = recorder("parent");
    Node* child = recorder("child");
    parent->addChild(child);
    child->runAction(act::delay(1));
    scene()->addChild(parent);
    EXPECT_EQ(takeDiary(),
              (Diary{"parent enters", "child enters", "parent arrived", "child arrived"}));
    parent->removeFromParent();
    EXPECT_EQ(takeDiary(), (Diary{"parent departs", "child departs", "parent left", "child left"}));
    EXPECT_EQ(child->getRunningActionCount(), 0);
}

TEST_F(NodeTest, AChildMayRearrangeItsSiblingsAsItEnters) {
    class Meddler : public Node {
    public:
        Ref<Node> newcomer;

        void onEnter() override {
            Node::onEnter();
            // This runs while the parent is still telling its children that they enter. The victim
            // goes before its turn and must hear nothing, while the newcomer must hear each event
            // once, not twice.
            getParent()->removeChildByName("victim");
            getParent()->addChild(newcomer);
        }
    };
    auto* parent = create<Node>();
    auto* meddler = create<Meddler>();
    meddler->newcomer = recorder("newcomer");
    parent->addChild(meddler);
    parent->addChild(recorder("victim"));
    scene()->addChild(parent);
    EXPECT_EQ(diary, (Diary{"newcomer enters", "newcomer arrived"}));
}

TEST_F(NodeTest, OutlivesItsSceneAndWorksInTheNext) {
    // The strong reference keeps the node alive when its scene is destroyed.
    const Ref<Node> traveller = add<Node>();
    director().replaceScene(create<Scene>());
    step();
    EXPECT_EQ(traveller->getParent(), nullptr);
    scene()->addChild(traveller);
    traveller->runAction(act::moveBy(0.1F, {10, 0}));
    run(0.1F);
    EXPECT_EQ(traveller->getPositionX(), 10);
}

TEST_F(NodeTest, RefusesANullOrAdoptedChild) {
    auto* adopted = add<Node>();
    auto* other = add<Node>();
    other->addChild(nullptr);
    other->addChild(adopted);
    EXPECT_TRUE(other->getChildren().empty());
    EXPECT_EQ(countLogged("the child"), 2);
}

}  // namespace
