// A node that shows a picture, or a rectangle of one. It takes the picture's size, and its anchor
// is its centre. `create<Sprite>("a.png")` is null when the file cannot be loaded.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Program;

class Sprite : public Node {
public:
    Sprite();

    // Empty: draws nothing.
    bool init() { return true; }
    bool init(const std::string& path);
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& textureRect);
    bool init(SpriteFrame* frame);

    Texture* getTexture() const { return texture_; }
    // Shows the whole texture, at its size; null empties the sprite.
    void setTexture(Texture* texture);
    // Keeps the old picture and gives false when the file cannot be loaded.
    bool setTexture(const std::string& path);
    // In pixels from the texture's top left corner. Setting it sets the content size too; a
    // content size set later does not stretch the picture.
    const Rect& getTextureRect() const { return textureRect_; }
    void setTextureRect(const Rect& rect);
    // A new frame of the texture and rectangle now shown; null for an empty sprite.
    SpriteFrame* getSpriteFrame() const;
    void setSpriteFrame(SpriteFrame* frame);

    // Flipping mirrors the picture in its place, and leaves the children alone.
    bool isFlippedX() const { return flip_.x; }
    bool isFlippedY() const { return flip_.y; }
    void setFlippedX(bool flipped) { flip_.x = flipped; }
    void setFlippedY(bool flipped) { flip_.y = flipped; }

    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    // Null stands for the engine's own program.
    Program* getProgram() const { return program_; }
    void setProgram(Program* program);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    Ref<Texture> texture_;
    Ref<Program> program_;
    Rect textureRect_;
    Blend blend_;
    Flip flip_;
};

}  // namespace engine
