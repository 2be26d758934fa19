// A picture to draw into, at any time: a paint canvas, or a photo of some nodes.
//
//     auto* photo = create<RenderTexture>(640, 960);
//     photo->begin(kTransparent);
//     photo->drawNode(room);
//     photo->end();
//     photo->readPixels().savePng(path);
//
// Its space has (0, 0) at the lower left and one pixel a point. Clipping works inside it, and one
// capture may begin inside another. The texture holds its rows bottom-up, so a sprite on it must
// be flipped to look upright, as the render texture's own is.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace engine {

class RenderTarget;

class RenderTexture : public Node {
public:
    enum class Rows { Upright, AsStored };

    RenderTexture();
    ~RenderTexture() override;

    // Starts transparent. A `Size` is cut to whole pixels.
    bool init(int width, int height);
    bool init(Size size);

    // Centred on this node, which carries it without being its parent: it may be added elsewhere,
    // and keeps the picture after the render texture has gone.
    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const;

    void begin();
    void begin(Color clearColor);
    // Draws the node and its subtree, placed by its own transform and then by `parentTransform`.
    void drawNode(Node* node, const Affine& parentTransform = {});
    // What was drawn is in the texture when this returns.
    void end();
    void clear(Color color = kTransparent);

    Image readPixels(Rows rows = Rows::Upright) const;

    void onEnter() override;
    void onExit() override;
    void cleanUp() override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    bool showsSprite() const { return sprite_ && sprite_->getParent() == nullptr; }

    std::unique_ptr<RenderTarget> target_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
