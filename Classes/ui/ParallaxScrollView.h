// A scrolled picture with depth. Background pictures lie end to end and move with the finger;
// layers nearer to the eye slide past faster. Set the direction before adding anything.
#pragma once

#include "engine/ui/ParallaxNode.h"
#include "engine/ui/ScrollView.h"

class ParallaxScrollView : public engine::ScrollView {
public:
    // How near a layer is. Each step adds a quarter to its speed.
    enum class ShotType { Far, Middle, Near, Nearest };

    static ParallaxScrollView* create(engine::Size viewSize);
    bool init(engine::Size viewSize) { return initWithViewSize(viewSize); }
    bool initWithViewSize(engine::Size viewSize);

    // While it is off, every layer stays where it is in the content.
    void setParallaxEnable(bool enabled);

    // These pass over a null node.
    // At its own position and depth; `withDesignOffset` centres it across the scroll direction.
    void addChildToParallax(engine::Node* node, ShotType shot, bool withDesignOffset);
    // After the pictures before it, making the content that much longer.
    void addChildToBg(engine::Node* node);
    // Seen only while the content is pulled past an end. Add them after the background.
    void addChildToLeftOrBottomRebound(engine::Node* node);
    void addChildToRightOrTopRebound(engine::Node* node);

    engine::ParallaxNode* getParallaxNode() const { return parallaxNode_; }
    void setParallaxNode(engine::ParallaxNode* node) { parallaxNode_ = node; }
    // Where the next background picture goes; (0, 0) before the first.
    engine::Vec2 getCurrentPos() const { return currentPos_; }
    void setCurrentPos(engine::Vec2 position) { currentPos_ = position; }

private:
    void initParallaxLayers();
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    // `side` is 0 for a picture that begins at `distance` along the axis, 1 for one that ends
    // there.
    void addPicture(engine::Node* picture, float distance, float side);

    engine::Ref<engine::ParallaxNode> parallaxNode_;
    engine::Vec2 currentPos_;
    bool parallaxEnabled_ = true;
};
