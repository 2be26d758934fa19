// A rectangle of a texture, in pixels from its top left corner.
#pragma once

#include "engine/base/NamedCache.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

class SpriteFrame : public Object {
public:
    // The first two cover the whole picture.
    bool init(const std::string& path);
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
};

NamedCache<SpriteFrame>& spriteFrameCache();

}  // namespace engine
