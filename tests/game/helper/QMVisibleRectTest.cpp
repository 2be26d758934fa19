/*
 * Checks how positions in the 640 by 960 design are moved on screens of other proportions. Each
 * fixture opens a screen of its own size and then sets up the visible rectangle, which every
 * expected number depends on. The tall screen has room to spare in height, the wide one in width.
 */
#include "Classes/component/helper/QMVisibleRect.h"

#include "tests/support/EngineFixture.h"

using namespace engine;
using enum BorderType;

namespace {

template <int width, int height>
class ScreenOf : public EngineFixture {
protected:
    ScreenOf() : EngineFixture({.width = width, .height = height}) {
        QMVisibleRect::setupVisibleRect(640, 960);
    }
};

using TallScreenTest = ScreenOf<270, 480>;
using WideScreenTest = ScreenOf<384, 512>;

TEST_F(TallScreenTest, TheSurplusGoesAboveAndBelow) {
    // The scale is 640 / 270, so 480 becomes 1137.78 and the surplus is 177.78. The design area
    // moves up by half of it, the top edge by all of it.
    EXPECT_TRUE(isNear(director().getVisibleSize().toVec2(), {640, 1137.78F}));
    EXPECT_TRUE(isNear(QMVisibleRect::getPositionAdapted({100, 100}, DesignArea, DesignArea),
                       {100, 188.89F}));
    EXPECT_TRUE(
        isNear(QMVisibleRect::getPositionAdapted({100, 100}, None, Top | Bottom), {100, 277.78F}));
    EXPECT_TRUE(isNear(QMVisibleRect::getPositionAdapted({100, 100}, None, Bottom), {100, 100}));

    auto* node = add<Node>();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.2F, 0.4F});
    QMVisibleRect::setPosition(node, 20, 30, Left, Top);
    // The margins run to the node's edges: 20 + 0.2 * 100 across, and 1137.78 - 30 - 0.6 * 50 up.
    EXPECT_TRUE(isNear(node->getPosition(), {40, 1077.78F}));
    QMVisibleRect::setPosition(node, 20, 30, Right, Top | Bottom);
    EXPECT_TRUE(isNear(node->getPosition(), {540, 50}));
}

TEST_F(WideScreenTest, TheSurplusGoesLeftAndRight) {
    EXPECT_TRUE(isNear(QMVisibleRect::getDesignOffset(), {40, 0}));
    EXPECT_TRUE(isNear(QMVisibleRect::getPositionAdapted({100, 100}, Right, None), {180, 100}));
    EXPECT_TRUE(isNear(QMVisibleRect::getPosition(50, 60, Right, Top), {670, 900}));
    // The design area outweighs Right here: 40 + 50, not 720 - 50.
    EXPECT_TRUE(isNear(QMVisibleRect::getPosition(50, 60, DesignArea | Right, Bottom), {90, 60}));
}

}  // namespace
