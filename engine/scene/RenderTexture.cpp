/*
 * Draws nodes into an offscreen target and shows the result through a sprite. Access to the target
 * is a push on the renderer matched by a pop, so each begin needs its end before drawing goes back
 * to the target below. The sprite has this node as its carrier, not its parent, so stage events,
 * clean-up and drawing are passed on to it by hand, and only while it has no parent of its own.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    target_ = RenderTarget::make(width, height);
    if (!target_) {
        return false;
    }
    sprite_ = makeRef<Sprite>(getTexture());
    sprite_->setFlippedY(true);
    sprite_->setCarrier(this);
    clear();
    return true;
}

bool RenderTexture::init(Size size) {
    // The cap of one past the limit keeps the cast within int, yet an oversized side still arrives
    // as oversized. 99.7 becomes 99; negative sides and NaN become 0.
    const auto whole = [](float side) {
        return side > 0 ? static_cast<int>(std::min(side, Image::kMaxSide + 1.0F)) : 0;
    };
    return init(whole(size.width), whole(size.height));
}

Texture* RenderTexture::getTexture() const {
    return &target_->texture();
}

void RenderTexture::begin() {
    renderer().pushTarget(*target_);
}

void RenderTexture::begin(Color clearColor) {
    begin();
    renderer().clear(clearColor);
}

void RenderTexture::drawNode(Node* node, const Affine& parentTransform) {
    if (node != nullptr) {
        node->visit(renderer(), parentTransform);
    }
}

void RenderTexture::end() {
    renderer().popTarget();
}

void RenderTexture::clear(Color color) {
    begin(color);
    end();
}

Image RenderTexture::readPixels(Rows rows) const {
    renderer().pushTarget(*target_);
    Image image = renderer().readPixels();
    renderer().popTarget();
    if (rows == Rows::Upright) {
        image.flipRows();
    }
    return image;
}

void RenderTexture::onEnter() {
    Node::onEnter();
    // The sprite's own state decides, as it may have been added elsewhere and removed again in the
    // meantime.
    if (showsSprite() && !sprite_->isRunning()) {
        sprite_->onEnter();
    }
}

void RenderTexture::onExit() {
    if (showsSprite() && sprite_->isRunning()) {
        sprite_->onExit();
    }
    Node::onExit();
}

void RenderTexture::cleanUp() {
    if (showsSprite()) {
        sprite_->cleanUp();
    }
    Node::cleanUp();
}

void RenderTexture::draw(Renderer& renderer, const Affine& transform) {
    if (showsSprite()) {
        sprite_->visit(renderer, transform);
    }
}

}  // namespace engine
