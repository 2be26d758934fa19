// What the renderer has been asked to draw and has not yet sent to GL. It makes no GL call.
#pragma once

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

// Each level of nested masks has one bit of the stencil buffer.
struct Stencil {
    // While a mask is drawn: its bit, which is set in place of any colour.
    std::uint8_t writeBit = 0;
    // Otherwise a pixel is drawn where these bits have this value.
    std::uint8_t testBits = 0;
    std::uint8_t testValue = 0;

    bool operator==(const Stencil&) const = default;
};

// Where drawing lands, and when.
struct Placement {
    std::optional<Rect> scissor;
    Stencil stencil;
    float globalZ = 0;

    bool isClipped() const { return scissor || stencil != Stencil{}; }
    bool operator==(const Placement&) const = default;
};

// One GL call.
struct Batch {
    enum class Kind { Triangles, ClearColor, ClearMask };

    Kind kind = Kind::Triangles;
    Placement placement{};
    Ref<Texture> texture{};
    Ref<Program> program{};
    Blend blend{};
    Color clearColor{};
    // Whether it replaces every pixel of the target.
    bool coversAll = false;
    // The indices count from `firstVertex`.
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

class DrawQueue {
public:
    // Holds for all that is added from now on.
    void setPlacement(const Placement& placement);
    const Placement& placement() const { return placement_; }

    // The corners go round the quad.
    void addQuad(const Material& material, const std::array<Vertex, 4>& corners);
    void addCoveringQuad(const Material& material, const std::array<Vertex, 4>& corners);
    void addTriangles(const Material& material, const Affine& transform,
                      std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    void addClear(Color color);
    // Clears the placement's write bit.
    void addMaskClear();

    bool isEmpty() const { return batches_.empty(); }
    // In drawing order, without those that a later one covers.
    std::span<const Batch> arrange();
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint16_t> indices() const { return indices_; }
    // Keeps the placement.
    void clear();

private:
    Batch& batchFor(const Material& material, std::size_t vertexCount);
    Batch& startBatch(Batch::Kind kind, const Material& material);

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Batch> batches_;
    Placement placement_;
    // Whether the last batch may take more triangles of its material.
    bool isOpen_ = false;
};

}  // namespace engine
