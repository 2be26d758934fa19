// The renderer queues triangles and sends them to GL in as few calls as it can: neighbours that
// share texture, program, blending and clipping go in one. A node draws like this:
//
//     void Flag::draw(Renderer& renderer, const Affine& transform) {
//         renderer.drawQuad({.texture = cloth_}, transform, {{}, getContentSize()},
//                           cloth_->getRect(), getDisplayedColor());
//     }
//
// Pixels are the cost on software GL, so it leaves out what is off the target, the transparent
// border of every picture, and all that an opaque full-screen picture covers.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class Program;
class RenderTarget;

struct Vertex {
    Vec2 position;
    // 0..1 from the texture's top left corner.
    Vec2 uv;
    // Premultiplied: see `Color::premultiplied`.
    Color color;
};

struct Material {
    // Null draws plain colour.
    Texture* texture = nullptr;
    Blend blend{};
    // Null is the engine's own: the texture times the colour.
    Program* program = nullptr;

    bool operator==(const Material&) const = default;
};

struct RenderStats {
    int drawCalls = 0;
    double secondsInGl = 0;
    // The boxes round all that was drawn, added up, in units of the screen's area.
    double screenfuls = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Colours given as a `Color` argument have straight alpha.

    // Stretches `source` (pixels from the texture's top left) over `area`.
    void drawQuad(const Material& material, const Affine& transform, const Rect& area,
                  const Rect& source, Color tint, Flip flip = {});
    // Three indices a triangle, either way round.
    void drawTriangles(const Material& material, const Affine& transform,
                       std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    void fillRect(const Affine& transform, const Rect& area, Color color);
    void drawSegment(const Affine& transform, Vec2 from, Vec2 to, float radius, Color color);
    // A closed line, one point thick.
    void drawOutline(const Affine& transform, std::span<const Vec2> points, Color color);

    // Clips to a rectangle of the target's space (`transform.apply(rect)`), within the one before.
    void pushScissor(const Rect& rect);
    void popScissor();

    // What is drawn between `beginMask` and `applyMask` is not seen, but clips what follows until
    // `popMask`. Masks nest.
    void beginMask(float alphaThreshold);
    void applyMask(bool inverted);
    void popMask();

    // What is drawn from now on is sorted by this first; a mask and what it clips stay together.
    float getGlobalZ() const;
    void setGlobalZ(float globalZ);

    // Sends the queue to GL at once; `finish` also waits until GL has drawn it.
    void flush();
    void finish();

    // Redirects drawing, as `RenderTexture` does; clipping starts afresh.
    void pushTarget(RenderTarget& target);
    void popTarget();
    void clear(Color color);
    // With the rows bottom-up, as GL has them.
    Image readPixels();

    // Since the last frame began.
    const RenderStats& getStats() const { return stats_; }

    // For the platform and the director.
    bool open(Size surfacePixels);
    void close();
    void beginFrame(Size visibleSize);
    void endFrame();

private:
    struct State;

    void noteDrawn(const Rect& bounds);

    std::unique_ptr<State> state_;
    RenderStats stats_;
};

Renderer& renderer();

}  // namespace engine
