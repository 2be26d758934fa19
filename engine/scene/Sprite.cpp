/*
 * Draws a rectangle of a texture as one tinted quad. Each way of giving the sprite a picture
 * stores the texture first and then goes through setTextureRect, which makes the content size
 * follow the rectangle.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

bool Sprite::init(const std::string& path) {
    return setTexture(path);
}

// A null texture empties the sprite and also gives false, unlike the init without arguments, whose
// empty sprite counts as a success.
bool Sprite::init(Texture* texture) {
    setTexture(texture);
    return texture != nullptr;
}

bool Sprite::init(Texture* texture, const Rect& textureRect) {
    texture_ = texture;
    setTextureRect(textureRect);
    return texture != nullptr;
}

bool Sprite::init(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setTextureRect(texture != nullptr ? texture->getRect() : Rect());
}

bool Sprite::setTexture(const std::string& path) {
    Texture* texture = textureCache().load(path);
    if (texture != nullptr) {
        setTexture(texture);
    }
    return texture != nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return create<SpriteFrame>(texture_.get(), textureRect_);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    texture_ = frame != nullptr ? frame->getTexture() : nullptr;
    setTextureRect(frame != nullptr ? frame->getRect() : Rect());
}

void Sprite::setProgram(Program* program) {
    program_ = program;
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (texture_) {
        // The quad takes its size from the rectangle: a 40 by 30 picture still covers 40 by 30
        // points from the node's origin after setContentSize(100, 100).
        renderer.drawQuad({texture_, blend_, program_}, transform, {{}, textureRect_.size},
                          textureRect_, getDisplayedColor(), flip_);
    }
}

}  // namespace engine
