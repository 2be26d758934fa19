/*
 * Builds a scrolled strip whose container is a ParallaxNode, to which pictures are added with a
 * speed of their own. Background and rebound pictures are placed by addPicture and then join the
 * other layers in addChildToParallax. They share currentPos_: addChildToBg moves it along the
 * scroll axis, and its other coordinate centres the pictures across.
 */
#include "Classes/ui/ParallaxScrollView.h"

#include "Classes/component/helper/QMVisibleRect.h"

using namespace engine;

namespace {

constexpr float kSpeedPerShot = 0.25F;

}  // namespace

ParallaxScrollView* ParallaxScrollView::create(Size viewSize) {
    return engine::create<ParallaxScrollView>(viewSize);
}

bool ParallaxScrollView::initWithViewSize(Size viewSize) {
    if (!ScrollView::init(viewSize)) {
        return false;
    }
    initParallaxLayers();
    return true;
}

void ParallaxScrollView::initParallaxLayers() {
    parallaxNode_ = engine::create<ParallaxNode>();
    setContainer(parallaxNode_);
}

void ParallaxScrollView::setParallaxEnable(bool enabled) {
    parallaxEnabled_ = enabled;
    parallaxNode_->setParallaxEnabled(enabled);
}

void ParallaxScrollView::addChildToParallax(Node* node, ShotType shot, bool withDesignOffset) {
    if (node == nullptr) {
        return;
    }
    // Far gives 1, Middle 1.25, Near 1.5 and Nearest 1.75. The value is fixed when the layer is
    // added.
    const float speed = parallaxEnabled_ ? 1 + kSpeedPerShot * static_cast<float>(shot) : 1;
    Vec2 offset = node->getPosition();
    if (withDesignOffset) {
        const Vec2 design = QMVisibleRect::getDesignOffset();
        offset += isHorizontal() ? Vec2(0, design.y) : Vec2(design.x, 0);
    }
    node->setPosition(offset);
    parallaxNode_->addLayer(node, node->getLocalZOrder(), {speed, speed}, offset);
}

void ParallaxScrollView::addChildToBg(Node* node) {
    if (node == nullptr) {
        return;
    }
    Size content = getInnerSize();
    // (0, 0) stands for no picture yet. The middle is taken from the inner size, which must
    // therefore have its cross extent by now: a height of 640 gives (0, 320).
    if (currentPos_ == Vec2()) {
        currentPos_ = isHorizontal() ? Vec2(0, content.height / 2) : Vec2(content.width / 2, 0);
    }
    if (isHorizontal()) {
        addPicture(node, currentPos_.x, 0);
        // The end of the new picture becomes the content's width, whatever it was before. Widths
        // of 1000 and 800 start at 0 and 1000 and leave 1800.
        content.width = currentPos_.x += node->getContentSize().width;
    } else {
        addPicture(node, currentPos_.y, 0);
        content.height = currentPos_.y += node->getContentSize().height;
    }
    setInnerSize(content);
}

void ParallaxScrollView::addChildToLeftOrBottomRebound(Node* node) {
    addPicture(node, 0, 1);
}

void ParallaxScrollView::addChildToRightOrTopRebound(Node* node) {
    addPicture(node, isHorizontal() ? getInnerSize().width : getInnerSize().height, 0);
}

void ParallaxScrollView::addPicture(Node* picture, float distance, float side) {
    if (picture == nullptr) {
        return;
    }
    picture->setAnchorPoint(isHorizontal() ? Vec2(side, 0.5F) : Vec2(0.5F, side));
    picture->setPosition(isHorizontal() ? Vec2(distance, currentPos_.y)
                                        : Vec2(currentPos_.x, distance));
    addChildToParallax(picture, ShotType::Far, false);
}
