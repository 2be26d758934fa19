/*
 * Draws nodes into textures and puts a pulsing hand on a node as a hint. The three picture calls
 * share capture, which places each node for the shot, draws it and puts it back; they differ only
 * in size and placement, and answer null when the texture cannot be made.
 */
#include "Classes/component/helper/KRHelper.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kGuidanceZ = 100;
constexpr float kGuidanceSwell = 1.2F;

// Puts a node back where it was when this was made.
class SavedPlacement {
public:
    // Only position, scale, anchor and the anchor flag are kept. Whatever else a place function
    // changes on the node stays changed.
    explicit SavedPlacement(Node& node)
        : node_(node),
          position_(node.getPosition()),
          scale_(node.getScaleX(), node.getScaleY()),
          anchor_(node.getAnchorPoint()),
          anchorIgnored_(node.isAnchorIgnoredForPosition()) {}
    SavedPlacement(const SavedPlacement&) = delete;
    SavedPlacement& operator=(const SavedPlacement&) = delete;
    ~SavedPlacement() {
        node_.setAnchorIgnoredForPosition(anchorIgnored_);
        node_.setAnchorPoint(anchor_);
        node_.setScale(scale_.x, scale_.y);
        node_.setPosition(position_);
    }

private:
    Node& node_;
    Vec2 position_;
    Vec2 scale_;
    Vec2 anchor_;
    bool anchorIgnored_;
};

// Draws each node as `place` leaves it. Null when there can be no texture of that size.
RenderTexture* capture(const std::vector<Node*>& nodes, Size size,
                       const std::function<void(Node&)>& place) {
    auto* picture = create<RenderTexture>(size);
    if (picture == nullptr) {
        return nullptr;
    }
    picture->begin(kTransparent);
    for (Node* node : nodes) {
        if (node != nullptr) {
            // Lives to the end of this pass, so each node is back in place before the next one is
            // drawn.
            const SavedPlacement saved(*node);
            place(*node);
            picture->drawNode(node);
        }
    }
    picture->end();
    picture->getTexture()->setFilter(Texture::Filter::Linear);
    return picture;
}

}  // namespace

RenderTexture* KRHelper::captureNodeImage(Node* node) {
    const Size size = node->getContentSize();
    // Anchor and scale stay as they are, so a node with a centred anchor and scale 1 fills the
    // picture exactly.
    return capture({node}, size, [size](Node& subject) { subject.setPosition(size.center()); });
}

RenderTexture* KRHelper::captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale) {
    const Size visible = director().getVisibleSize();
    // The larger ratio makes the screen cover the picture, cutting off what sticks out. A visible
    // size of 1000 by 500 and a picture of 200 by 200 give 0.2 and 0.4, so 0.4 is used.
    const float factor =
        keepScale ? 1 : std::max(size.width / visible.width, size.height / visible.height);
    return capture(nodes, size, [size, factor](Node& subject) {
        subject.setAnchorIgnoredForPosition(false);
        subject.setAnchorPoint(kAnchorCenter);
        subject.setScale(factor);
        subject.setPosition(size.center());
    });
}

Sprite* KRHelper::getScaleSprite(Sprite* sprite, float scale) {
    if (!check(sprite != nullptr, "")) {
        return nullptr;
    }
    // Set before capture saves the placement, so the sprite passed in keeps this scale afterwards.
    sprite->setScale(scale);
    const RenderTexture* picture =
        capture({sprite}, sprite->getContentSize() * scale, [](Node& subject) {
            subject.setAnchorPoint({});
            subject.setPosition({});
        });
    if (picture == nullptr) {
        return nullptr;
    }
    auto* copy = create<Sprite>(picture->getTexture());
    // The rows of a render texture run bottom up, so the copy is flipped to stand upright.
    copy->setFlippedY(true);
    return copy;
}

void KRHelper::addGuidanceToNode(Node* node) {
    auto* hand = create<Sprite>("ui/guidance.png");
    if (node == nullptr || hand == nullptr) {
        return;
    }
    // Puts a hand with a centred anchor into the top right corner: a node of 200 by 100 and a hand
    // of 40 by 60 give (180, 70).
    hand->setPosition(node->getContentSize().toVec2() - hand->getContentSize().center());
    hand->runAction(
        act::forever(act::sequence(act::scaleTo(1, kGuidanceSwell), act::scaleTo(1, 1.0F))));
    node->addChild(hand, kGuidanceZ, kGuidanceTag);
}

void KRHelper::removeGuidance(Node* node) {
    if (node != nullptr) {
        node->removeChildByTag(kGuidanceTag);
    }
}
