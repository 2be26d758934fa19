/*
 * Turns drawing calls into queued vertices, leaving out what cannot be seen, and hands the queue
 * to the GL backend on a flush. `State` stacks one pass for each surface, and each pass stacks
 * placements, which hold scissor, stencil and sort order. The queue learns of a new top placement
 * through `applyPlacement`. A change of surface flushes first, because the whole queue is
 * submitted to the current pass's surface. Pushes and pops must pair up in reverse order.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace engine {
namespace {

// Each nested mask takes a stencil bit of its own, and `RenderTarget` makes stencil buffers of
// eight bits.
constexpr int kMaxMaskDepth = 8;

// Adds the time that it lives to a total.
class Stopwatch {
public:
    explicit Stopwatch(double& totalSeconds) : total_(totalSeconds) {}
    ~Stopwatch() { total_ += std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    double& total_;
    Clock::time_point start_ = Clock::now();
};

// The drawing into one surface, with its clipping so far.
struct Pass {
    Surface surface;
    // The current one last, after those that it is nested in.
    std::vector<Placement> placements{{}};
    // Draws pictures into the mask; null when the whole of each counts.
    Program* maskProgram = nullptr;
};

// The part of the target that can be drawn on.
Rect viewOf(const Pass& pass) {
    // Without a scissor this is the whole surface, measured in points.
    return pass.placements.back().scissor.value_or(Rect({}, pass.surface.points));
}

// Needs at least one vertex, since the box grows from the first.
Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

// A rectangle of a texture, and the area that it is stretched over.
struct Patch {
    Rect area;
    Rect source;
    Flip flip;

    // Cuts both down to the ink; false when there is none.
    bool trimTo(const Rect& ink) {
        if (encloses(ink, source)) {
            return true;
        }
        const Rect kept = source.intersection(ink);
        if (kept.isEmpty()) {
            return false;
        }
        // Points of area for each pixel of source. A source of 100 by 50 over an area of 200 by
        // 100 gives 2 and 2; ink from (10, 5) to (60, 45) then leaves an area at (20, 10), 100 by
        // 80.
        const Vec2 stretch(area.size.width / source.size.width,
                           area.size.height / source.size.height);
        // The area's y runs up and the source's runs down, so the cut at the area's bottom is
        // measured from the source's `maxY`, unless flipped. A flip in x swaps sides likewise: in
        // the example, `left` is 100 - 60 = 40 instead of 10.
        const float left = flip.x ? source.maxX() - kept.maxX() : kept.minX() - source.minX();
        const float bottom = flip.y ? kept.minY() - source.minY() : source.maxY() - kept.maxY();
        area = {area.minX() + left * stretch.x, area.minY() + bottom * stretch.y,
                kept.size.width * stretch.x, kept.size.height * stretch.y};
        source = kept;
        return true;
    }

    std::array<Vertex, 4> corners(const Affine& transform, Size textureSize, Color color) const {
        const Vec2 corner = transform.apply(area.origin);
        // Edges are directions, so they take the transform's linear part without its translation.
        // The other three corners are then sums, and the point is transformed once.
        const Vec2 across = Vec2(transform.a, transform.b) * area.size.width;
        const Vec2 up = Vec2(transform.c, transform.d) * area.size.height;
        const float left = (flip.x ? source.maxX() : source.minX()) / textureSize.width;
        const float right = (flip.x ? source.minX() : source.maxX()) / textureSize.width;
        // Texture rows count downwards, so the bottom edge takes `maxY` unless flipped.
        const float top = (flip.y ? source.maxY() : source.minY()) / textureSize.height;
        const float bottom = (flip.y ? source.minY() : source.maxY()) / textureSize.height;
        return {{{corner, {left, bottom}, color},
                 {corner + across, {right, bottom}, color},
                 {corner + across + up, {right, top}, color},
                 {corner + up, {left, top}, color}}};
    }
};

// An all-zero premultiplied pixel adds nothing, and both these factors then keep the destination
// whole, as one minus an alpha of zero is one. A program of the caller's could colour such pixels,
// so it rules this out.
bool ignoresTransparency(const Material& material) {
    const BlendFactor beneath = material.blend.destination;
    return material.program == nullptr &&
           (beneath == BlendFactor::OneMinusSourceAlpha || beneath == BlendFactor::One);
}

// With full alpha everywhere, blending leaves nothing of the destination, so the caller can
// replace pixels instead of blending them.
bool hidesWhatIsBeneath(const Material& material, Color tint) {
    return tint.a == 255 && material.program == nullptr && material.blend == kBlendPremultiplied &&
           (material.texture == nullptr || material.texture->isOpaque());
}

}  // namespace

// `passes` and each pass's `placements` start with one entry, and the pops refuse to take the
// last, so `back` has something to return.
struct Renderer::State {
    GlBackend backend;
    DrawQueue queue;
    // The screen's comes first.
    std::vector<Pass> passes{{}};

    Pass& pass() { return passes.back(); }
    Placement& placement() { return pass().placements.back(); }
    // Asks the queue's placement, so a change to the stencil counts only after `applyPlacement`.
    bool isDrawingMask() const { return queue.placement().stencil.writeBit != 0; }
    void applyPlacement() { queue.setPlacement(placement()); }

    // `inner` is a changed copy of the current placement. Ending it brings back all of the outer
    // one, so a global z set inside is undone too.
    void nest(Placement inner) {
        pass().placements.push_back(inner);
        applyPlacement();
    }

    // Scissors and masks share this stack, and nothing records which kind an entry is.
    void unnest() {
        if (check(pass().placements.size() > 1, "there is no clipping to end")) {
            pass().placements.pop_back();
            applyPlacement();
        }
    }

    // The texture matters only to a program that looks at its pixels. Otherwise the bare shape
    // counts, and dropping the texture lets shapes with different pictures share a call.
    Material asMask(const Material& material) {
        Program* program = material.texture != nullptr ? pass().maskProgram : nullptr;
        return {program != nullptr ? material.texture : nullptr, kBlendReplace, program};
    }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::drawQuad(const Material& material, const Affine& transform, const Rect& area,
                        const Rect& source, Color tint, Flip flip) {
    State& state = *state_;
    const Texture* texture = material.texture;
    const bool isMask = state.isDrawingMask();
    Patch patch{area, source, flip};
    // In a mask without a program the whole rectangle counts, transparent border included, so
    // nothing may be trimmed off.
    if (isMask ? state.pass().maskProgram != nullptr : ignoresTransparency(material)) {
        // Smaller mipmap levels smear the ink beyond its bounds.
        const bool trims = texture != nullptr && !texture->hasMipmaps();
        // The tint can hide a picture but not a mask's shape, so a mask's quads stay in even at
        // zero alpha.
        if ((tint.a == 0 && !isMask) || (trims && !patch.trimTo(texture->getInkBounds()))) {
            return;
        }
    }
    // Without a texture the uv values go unused; a size of one keeps their division from being by
    // zero.
    const Size textureSize = texture != nullptr ? texture->getSize() : Size(1, 1);
    const auto corners = patch.corners(transform, textureSize, tint.premultiplied());
    const Rect bounds = boundsOf(corners);
    const Rect view = viewOf(state.pass());
    if (!view.intersects(bounds)) {
        return;
    }
    // Only the visible part counts as ink or as screen area.
    noteDrawn(bounds.intersection(view));

    if (isMask) {
        state.queue.addQuad(state.asMask(material), corners);
    } else if (!hidesWhatIsBeneath(material, tint)) {
        state.queue.addQuad(material, corners);
    } else if (transform.b == 0 && transform.c == 0 && encloses(bounds, view) &&
               !state.placement().isClipped()) {
        // Everything beneath is hidden, so earlier drawing need not reach GL. That takes an
        // unrotated quad, because the box round a rotated one also holds corners that it leaves
        // bare, and no clipping, because a clip would keep parts of the target uncovered.
        state.queue.addCoveringQuad({material.texture, kBlendReplace}, corners);
    } else {
        state.queue.addQuad({material.texture, kBlendReplace}, corners);
    }
}

void Renderer::drawTriangles(const Material& material, const Affine& transform,
                             std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices) {
    // `max` needs a non-empty range, so emptiness is tested first. An index below the vertex count
    // also proves that there is a vertex, which `boundsOf` relies on.
    if (indices.empty() ||
        !check(indices.size() % 3 == 0 && std::ranges::max(indices) < vertices.size(),
               "a mesh's indices do not fit its vertices")) {
        return;
    }
    State& state = *state_;
    // The box takes in vertices that no index uses, so it may be larger than what is drawn, never
    // smaller.
    const Rect bounds = transform.apply(boundsOf(vertices));
    const Rect view = viewOf(state.pass());
    if (view.intersects(bounds)) {
        noteDrawn(bounds.intersection(view));
        state.queue.addTriangles(state.isDrawingMask() ? state.asMask(material) : material,
                                 transform, vertices, indices);
    }
}

void Renderer::noteDrawn(const Rect& bounds) {
    const Surface& surface = state_->pass().surface;
    if (surface.target != nullptr) {
        surface.target->noteDrawn(bounds);
    } else {
        // A box of 480 by 160 on a screen of 960 by 640 adds 0.125. Overlapping boxes count each
        // time, so the sum can pass 1.
        stats_.screenfuls +=
            bounds.size.width * bounds.size.height / (surface.points.width * surface.points.height);
    }
}

void Renderer::fillRect(const Affine& transform, const Rect& area, Color color) {
    drawQuad({}, transform, area, {}, color);
}

void Renderer::drawSegment(const Affine& transform, Vec2 from, Vec2 to, float radius, Color color) {
    // A fan round two half circles.
    constexpr int kCapPoints = 7;
    // Each cap has seven points, 30 degrees apart. The one at `to` sweeps from -90 to 90 degrees
    // about the heading and the one at `from` goes on from 90 to 270, so the rim runs one way
    // round.
    const float heading = (to - from).angle();
    std::vector<Vertex> rim;
    for (const auto& [end, start] : {std::pair(to, -90.0F), std::pair(from, 90.0F)}) {
        for (int point = 0; point < kCapPoints; ++point) {
            const float angle = heading + toRadians(start + 180.0F * point / (kCapPoints - 1));
            rim.push_back(
                {end + Vec2(std::cos(angle), std::sin(angle)) * radius, {}, color.premultiplied()});
        }
    }
    std::vector<std::uint16_t> fan;
    // The rim is convex, so triangles from point 0 fill it: (0, 1, 2) up to (0, 12, 13), twelve in
    // all.
    for (std::uint16_t point = 2; point < 2 * kCapPoints; ++point) {
        fan.insert(fan.end(), {0, static_cast<std::uint16_t>(point - 1), point});
    }
    drawTriangles({}, transform, rim, fan);
}

void Renderer::drawOutline(const Affine& transform, std::span<const Vec2> points, Color color) {
    // The modulo joins the last point to the first, and the round caps fill the corners.
    for (std::size_t index = 0; index < points.size(); ++index) {
        drawSegment(transform, points[index], points[(index + 1) % points.size()], 0.5F, color);
    }
}

void Renderer::pushScissor(const Rect& rect) {
    Placement inner = state_->placement();
    // Intersecting with the current view means that a nested scissor can only shrink it.
    inner.scissor = viewOf(state_->pass()).intersection(rect);
    state_->nest(inner);
}

void Renderer::popScissor() {
    state_->unnest();
}

void Renderer::beginMask(float alphaThreshold) {
    State& state = *state_;
    // At a threshold of 1 or more there is no program, and whole shapes count. The choice belongs
    // to the pass, so a nested mask replaces it.
    state.pass().maskProgram =
        alphaThreshold < 1 ? state.backend.maskProgram(alphaThreshold) : nullptr;
    Placement inner = state.placement();
    const int depth = std::popcount(inner.stencil.testBits);
    check(depth < kMaxMaskDepth, "masks are nested too deeply");
    // The first mask finds no test bits and writes bit 1; one nested in it finds one and writes
    // bit 2. Past the limit the last bit is used again, so the value stays within eight bits.
    inner.stencil.writeBit = 1U << std::min(depth, kMaxMaskDepth - 1);
    state.nest(inner);
    // Comes after `nest`, so that it is queued under the placement that names the new bit.
    state.queue.addMaskClear();
}

// Changes the placement that `beginMask` pushed instead of adding another, so a single `popMask`
// ends both stages. With an outer mask on bit 1 and this one on bit 2, `testBits` becomes 3, and
// `testValue` becomes 3, or 1 if inverted: inside the outer shape but outside this one. `writeBit`
// is cleared last because both lines read it.
void Renderer::applyMask(bool inverted) {
    Stencil& stencil = state_->placement().stencil;
    stencil.testBits |= stencil.writeBit;
    stencil.testValue |= inverted ? 0 : stencil.writeBit;
    stencil.writeBit = 0;
    state_->applyPlacement();
}

void Renderer::popMask() {
    state_->unnest();
}

float Renderer::getGlobalZ() const {
    return state_->placement().globalZ;
}

void Renderer::setGlobalZ(float globalZ) {
    // Ignored from `beginMask` to `popMask`, since another z would sort the drawing away from its
    // mask.
    if (state_->placement().stencil == Stencil{}) {
        state_->placement().globalZ = globalZ;
        state_->applyPlacement();
    }
}

void Renderer::flush() {
    State& state = *state_;
    if (!state.queue.isEmpty() && GlName::hasContext()) {
        const Stopwatch stopwatch(stats_.secondsInGl);
        stats_.drawCalls += state.backend.submit(state.queue, state.pass().surface);
    }
    // Without a context the queue is dropped, not kept for later.
    state.queue.clear();
}

void Renderer::finish() {
    flush();
    // The stopwatch in `flush` has stopped by now, so no time is counted twice.
    const Stopwatch stopwatch(stats_.secondsInGl);
    GlBackend::finish();
}

void Renderer::pushTarget(RenderTarget& target) {
    // What is queued belongs to the surface beneath, so it must go before the new pass is on top.
    flush();
    const Size size = target.texture().getSize();
    // A target's points are its pixels. The pass keeps a bare pointer, so the target must live
    // until `popTarget`.
    state_->passes.push_back({{&target, size, size}});
    state_->applyPlacement();
}

void Renderer::popTarget() {
    if (check(state_->passes.size() > 1, "there is no capture to end")) {
        // Must precede the pop, or the target's drawing would land on the surface beneath.
        flush();
        state_->passes.pop_back();
        state_->applyPlacement();
    }
}

void Renderer::clear(Color color) {
    state_->queue.addClear(color);
    if (RenderTarget* target = state_->pass().surface.target) {
        target->noteCleared(color.a == 0);
    }
}

Image Renderer::readPixels() {
    // Queued drawing has to reach the surface before it can be read.
    flush();
    const Stopwatch stopwatch(stats_.secondsInGl);
    return GlBackend::readPixels(state_->pass().surface);
}

bool Renderer::open(Size surfacePixels) {
    GlName::contextOpened();
    // Points equal pixels until `beginFrame` gives the visible size.
    state_->pass().surface = {nullptr, surfacePixels, surfacePixels};
    stats_ = {};
    return state_->backend.init();
}

void Renderer::close() {
    // The old state goes before the context is declared closed, and the fresh one is ready for
    // another `open`.
    state_ = std::make_unique<State>();
    GlName::contextClosed();
}

void Renderer::beginFrame(Size visibleSize) {
    check(state_->passes.size() == 1, "a capture was begun and never ended");
    // Leaves the screen's pass alone on the stack even if a capture was left open.
    state_->passes.resize(1);
    state_->pass().surface.points = visibleSize;
    state_->applyPlacement();
    stats_ = {};
    clear(kBlack);
}

void Renderer::endFrame() {
    flush();
}

Renderer& renderer() {
    // Never deleted, so it is still there for objects that are destroyed at exit.
    static auto* instance = new Renderer;
    return *instance;
}

}  // namespace engine
