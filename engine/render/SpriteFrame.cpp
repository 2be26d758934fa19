/*
 * Ties a rectangle to its texture and gives access to the shared cache of frames; the shorter
 * `init` forms lead to the last.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteFrame::init(const std::string& path) {
    return init(textureCache().load(path));
}

bool SpriteFrame::init(Texture* texture) {
    // Null is tested before the texture is asked for its rectangle.
    return texture != nullptr && init(texture, texture->getRect());
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
    texture_ = texture;
    rect_ = rect;
    return texture != nullptr;
}

NamedCache<SpriteFrame>& spriteFrameCache() {
    static auto* instance = new NamedCache<SpriteFrame>;
    return *instance;
}

}  // namespace engine
