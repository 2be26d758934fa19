// A picture on the graphics card: premultiplied, clamped at its edges, with v = 0 at its top.
// Files come through `textureCache()`; `create<Texture>(image)` makes one from pixels.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/GlName.h"

namespace engine {

class Image;

struct Flip {
    bool x = false;
    bool y = false;
};

class Texture : public Object {
public:
    enum class Filter { Linear, Nearest };

    ~Texture() override;

    bool init(const Image& image);
    // With undefined pixels, for a render target.
    bool init(int width, int height);
    // Replaces the pixels, and the size if it differs.
    bool setImage(const Image& image);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getSize() const { return {width_, height_}; }
    Rect getRect() const { return {{}, getSize()}; }

    Filter getFilter() const { return filter_; }
    void setFilter(Filter filter);
    // From now on the texture shrinks smoothly, also after more is drawn into it. Both sides must
    // be powers of two; otherwise nothing changes and the answer is false.
    bool generateMipmaps();
    bool hasMipmaps() const { return hasMipmaps_; }

    // What spares the renderer pixels: outside this rectangle all is transparent, and an opaque
    // texture needs no blending.
    const Rect& getInkBounds() const { return inkBounds_; }
    bool isOpaque() const { return opaque_; }

    // Of all live textures.
    static std::size_t totalBytes();

    // For engine/render.
    void bind(int unit);
    unsigned glName() const { return name_.get(); }
    void noteDrawnInto(const Rect& inkBounds);

private:
    bool upload(int width, int height, const void* pixels);
    void applyFilter();
    std::size_t byteCount() const;

    GlName name_;
    int width_ = 0;
    int height_ = 0;
    Rect inkBounds_;
    Filter filter_ = Filter::Linear;
    bool opaque_ = false;
    bool hasMipmaps_ = false;
    bool mipmapsStale_ = false;
};

}  // namespace engine
