// A framebuffer that draws into a texture. Game code uses `RenderTexture`.
#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class RenderTarget {
public:
    // Null, with a log line, for a size that GL cannot give.
    static std::unique_ptr<RenderTarget> make(int width, int height);

    Texture& texture() const { return *texture_; }
    // The stencil buffer is only made when a mask first needs it.
    void bind(bool needsStencil);

    // Keeps the texture's ink bounds, so that a mostly empty canvas costs little to show.
    void noteCleared(bool toTransparent);
    void noteDrawn(const Rect& bounds);

private:
    Ref<Texture> texture_;
    GlName framebuffer_;
    GlName stencil_;
    Rect ink_;
};

}  // namespace engine
