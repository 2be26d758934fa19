/*
 * Checks the layout of a horizontal scroll view and the speed of its near layer. Background
 * pictures follow one another and set the inner size, while the rebound pictures lie just outside
 * both ends without adding to it. The near layer moves one and a half times as far as the content
 * until parallax is switched off.
 */
#include "Classes/ui/ParallaxScrollView.h"

#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParallaxScrollViewTest : public EngineFixture {};

TEST_F(ParallaxScrollViewTest, PicturesLieEndToEndAndNearLayersMoveFasterUntilSwitchedOff) {
    auto* view = add<ParallaxScrollView>(Size(640, 960));
    view->setAnchorPoint({});
    view->setDirection(ScrollView::Direction::Horizontal);
    // The width also names the file, so the widths must differ or one picture would overwrite
    // another.
    const auto picture = [this](int width) {
        return create<Sprite>(writePicture(std::to_string(width) + ".png", width, 10));
    };
    Node* second = picture(800);
    Node* before = picture(50);
    Node* after = picture(60);
    Node* near = create<Node>();
    view->addChildToBg(picture(700));
    view->addChildToBg(second);
    view->addChildToLeftOrBottomRebound(before);
    view->addChildToRightOrTopRebound(after);
    view->addChildToParallax(near, ParallaxScrollView::ShotType::Near, false);
    EXPECT_EQ(view->getInnerSize(), Size(1500, 960));
    // The second picture starts where the 700 pixels of the first end and is centred in height:
    // (960 - 10) / 2 = 475.
    EXPECT_EQ(second->getWorldBoundingBox(), Rect(700, 475, 800, 10));
    EXPECT_EQ(before->getWorldBoundingBox().maxX(), 0);
    EXPECT_EQ(after->getWorldBoundingBox().minX(), 1500);

    view->setContentOffset({-100, 0});
    EXPECT_EQ(second->getWorldBoundingBox().minX(), 600);
    EXPECT_EQ(near->toWorld({}).x, -150);
    view->setParallaxEnable(false);
    view->setContentOffset({-200, 0});
    // From -150 the layer now moves by the same 100 as the content. It neither jumps back to -200
    // nor goes on to -300.
    EXPECT_EQ(near->toWorld({}).x, -250);
}

}  // namespace
