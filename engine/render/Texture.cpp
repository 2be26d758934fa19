/*
 * Owns a GL texture and keeps its size, filter, mipmaps and ink bounds in step with its contents.
 * Pictures pass through `setImage`, which sees to premultiplied alpha, into `upload`, which
 * allocates the storage; drawing into the texture is reported to `noteDrawnInto`. Changes that
 * queued triangles would notice flush the renderer first. Stale mipmaps are rebuilt by the next
 * `bind`.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Whatever changes a size or adds mipmaps takes the old `byteCount` off first and adds the new one
// after.
std::size_t liveBytes = 0;

Rect findInk(const Image& image) {
    // All four channels must be zero: a premultiplied pixel with colour but no alpha still adds
    // light.
    const auto isInk = [](Color pixel) { return std::bit_cast<std::uint32_t>(pixel) != 0; };
    Rect ink;
    for (int row = 0; row < image.height(); ++row) {
        const auto pixels =
            image.pixels().subspan(static_cast<std::size_t>(row) * image.width(), image.width());
        const auto first = std::find_if(pixels.begin(), pixels.end(), isInk);
        if (first != pixels.end()) {
            // The reverse search's `base` is one past the last ink pixel. Ink at columns 2 and 3
            // gives `first` 2 and `end` 4, a run of width 2.
            const auto end = std::find_if(pixels.rbegin(), pixels.rend(), isInk).base();
            const Rect run(first - pixels.begin(), row, end - first, 1);
            ink = ink.isEmpty() ? run : ink.united(run);
        }
    }
    return ink;
}

// Linear filtering spreads ink into the next pixel.
Rect withFringe(const Rect& ink, const Rect& whole) {
    // Widening an empty box would invent ink.
    if (ink.isEmpty()) {
        return {};
    }
    return Rect(ink.minX() - 1, ink.minY() - 1, ink.size.width + 2, ink.size.height + 2)
        .intersection(whole);
}

GlName newTextureName() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return {name, [](GLuint old) { glDeleteTextures(1, &old); }};
}

}  // namespace

Texture::~Texture() {
    liveBytes -= byteCount();
}

bool Texture::init(const Image& image) {
    return setImage(image);
}

bool Texture::init(int width, int height) {
    // Null pixels only reserve storage; its contents are undefined until something is drawn.
    return upload(width, height, nullptr);
}

bool Texture::setImage(const Image& image) {
    if (image.alpha() != Image::Alpha::Premultiplied) {
        Image premultiplied = image;
        premultiplied.convertTo(Image::Alpha::Premultiplied);
        // The copy is premultiplied now, so this goes one level deep.
        return setImage(premultiplied);
    }
    if (!upload(image.width(), image.height(), image.pixels().data())) {
        return false;
    }
    opaque_ = std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == 255; });
    inkBounds_ = withFringe(findInk(image), getRect());
    return true;
}

bool Texture::upload(int width, int height, const void* pixels) {
    if (std::min(width, height) <= 0 || std::max(width, height) > Image::kMaxSide) {
        logWarning("a texture cannot be {} by {} pixels", width, height);
        return false;
    }
    if (!check(GlName::hasContext(), "textures need a running engine")) {
        return false;
    }
    if (name_.get() == 0) {
        name_ = newTextureName();
    } else {
        // Triangles already queued must still show the old picture.
        renderer().flush();
    }
    liveBytes -= byteCount();
    width_ = width;
    height_ = height;
    hasMipmaps_ = false;
    mipmapsStale_ = false;
    liveBytes += byteCount();

    // Also binds the texture, which the calls below rely on. The mipmap flags are cleared by now,
    // so GL is not told to sample levels that the new picture lacks.
    applyFilter();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture::setFilter(Filter filter) {
    if (filter != filter_ && name_.get() != 0) {
        renderer().flush();
        filter_ = filter;
        applyFilter();
    }
}

bool Texture::generateMipmaps() {
    const auto isPowerOfTwo = [](int side) {
        return std::has_single_bit(static_cast<unsigned>(side));
    };
    // GL ES 2 makes mipmaps only for sides that are powers of two.
    if (!isPowerOfTwo(width_) || !isPowerOfTwo(height_) || name_.get() == 0) {
        return false;
    }
    renderer().flush();
    // The texture moves to make room, and a framebuffer that stays bound goes on drawing where it
    // was.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    liveBytes -= byteCount();
    hasMipmaps_ = true;
    liveBytes += byteCount();
    // Set before `applyFilter`, whose `bind` then builds the levels at once.
    mipmapsStale_ = true;
    applyFilter();
    return true;
}

void Texture::applyFilter() {
    const GLint plain = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    bind(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    hasMipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : plain);
}

void Texture::bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_.get());
    // Clearing the flag here means one rebuild however many drawings came before.
    if (std::exchange(mipmapsStale_, false)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::noteDrawnInto(const Rect& inkBounds) {
    // Replaces the old bounds, so the caller must pass the box round all the ink, not just the
    // newest.
    inkBounds_ = withFringe(inkBounds, getRect());
    mipmapsStale_ = hasMipmaps_;
}

std::size_t Texture::byteCount() const {
    const std::size_t base = sizeof(Color) * width_ * height_;
    // Each level has a quarter of the pixels of the one before, which adds up to about a third
    // more: 256 by 256 takes 262144 bytes alone and 349525 with mipmaps.
    return hasMipmaps_ ? base * 4 / 3 : base;
}

std::size_t Texture::totalBytes() {
    return liveBytes;
}

}  // namespace engine
