/*
 * Gathers a frame's shapes into batches that share one vertex and one index array. A shape joins
 * the last batch while placement and material stay the same and its vertices fit; anything else
 * starts a new one. `isOpen_` says that the last batch holds triangles under the current
 * placement, so only material and room are left to check. `arrange` then sorts the batches and
 * gives those worth drawing.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// What a 16-bit index can reach.
constexpr std::size_t kMaxBatchVertices = std::size_t{1} << 16U;

}  // namespace

void DrawQueue::setPlacement(const Placement& placement) {
    placement_ = placement;
    // Compared with the last batch rather than the last placement: a change that is undone before
    // anything is drawn does not split the batch.
    isOpen_ = !batches_.empty() && batches_.back().kind == Batch::Kind::Triangles &&
              batches_.back().placement == placement;
}

Batch& DrawQueue::startBatch(Batch::Kind kind, const Material& material) {
    isOpen_ = kind == Batch::Kind::Triangles;
    return batches_.emplace_back(Batch{.kind = kind,
                                       .placement = placement_,
                                       .texture = material.texture,
                                       .program = material.program,
                                       .blend = material.blend,
                                       .firstVertex = vertices_.size(),
                                       .firstIndex = indices_.size()});
}

Batch& DrawQueue::batchFor(const Material& material, std::size_t vertexCount) {
    if (isOpen_) {
        Batch& last = batches_.back();
        // A batch with 65,532 vertices still takes a quad, whose last index is 65,535; the next
        // quad starts a new batch.
        if (material == Material{last.texture, last.blend, last.program} &&
            vertices_.size() - last.firstVertex + vertexCount <= kMaxBatchVertices) {
            return last;
        }
    }
    return startBatch(Batch::Kind::Triangles, material);
}

void DrawQueue::addQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    Batch& batch = batchFor(material, corners.size());
    // Indices count from the batch's own first vertex, so this is read before the corners go in.
    // The third quad of a batch has `first` 8 and adds 8, 9, 10, 8, 10, 11.
    const std::size_t first = vertices_.size() - batch.firstVertex;
    const auto corner = [first](int index) { return static_cast<std::uint16_t>(first + index); };
    const std::array triangles{corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)};
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), triangles.begin(), triangles.end());
    batch.indexCount += triangles.size();
}

void DrawQueue::addCoveringQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    // Always a batch of its own to begin with, since the flag lets `arrange` drop whatever comes
    // before it. `addQuad` then finds this batch open and fills it.
    startBatch(Batch::Kind::Triangles, material).coversAll = true;
    addQuad(material, corners);
}

void DrawQueue::addTriangles(const Material& material, const Affine& transform,
                             std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices) {
    Batch& batch = batchFor(material, vertices.size());
    const std::size_t first = vertices_.size() - batch.firstVertex;
    for (const Vertex& vertex : vertices) {
        // Transformed here, so meshes with different transforms can share a batch.
        vertices_.push_back({transform.apply(vertex.position), vertex.uv, vertex.color});
    }
    for (const std::uint16_t index : indices) {
        indices_.push_back(static_cast<std::uint16_t>(first + index));
    }
    batch.indexCount += indices.size();
}

void DrawQueue::addClear(Color color) {
    clear();
    Batch& batch = startBatch(Batch::Kind::ClearColor, {});
    batch.clearColor = color;
    // The lowest Z keeps the clear first when `arrange` sorts. Only the batch gets this placement;
    // `placement_` stays for the shapes that follow.
    batch.placement = {{}, {}, std::numeric_limits<float>::lowest()};
}

void DrawQueue::addMaskClear() {
    // Drops the scissor but keeps the current Z, so the clear sorts among the shapes added around
    // it.
    startBatch(Batch::Kind::ClearMask, {}).placement.scissor.reset();
}

std::span<const Batch> DrawQueue::arrange() {
    isOpen_ = false;
    const auto globalZ = [](const Batch& batch) { return batch.placement.globalZ; };
    if (!std::ranges::is_sorted(batches_, {}, globalZ)) {
        // Stable, so batches of equal Z keep the order in which they were added.
        std::ranges::stable_sort(batches_, {}, globalZ);
    }
    const auto cover =
        std::ranges::find(batches_.rbegin(), batches_.rend(), true, &Batch::coversAll);
    // The search runs from the back, and `base()` points one past its find, hence the `prev`. With
    // covers at 1 and 3 of five batches, 3 and 4 are given. The span views `batches_`, so it lasts
    // only until the queue changes.
    return {cover == batches_.rend() ? batches_.begin() : std::prev(cover.base()), batches_.end()};
}

void DrawQueue::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    isOpen_ = false;
}

}  // namespace engine
