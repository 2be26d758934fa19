// What a skeleton's slot shows, and the skins that hold such things. Each skeleton has its own, so
// giving one another `texture` and `uvs` changes that skeleton alone, and outlasts any animation.
#pragma once

#include "engine/animation/Atlas.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AttachmentKind { Region, Mesh, WeightedMesh, BoundingBox };

struct BoneWeight {
    std::size_t bone = 0;
    float weight = 0;
};

struct Attachment {
    AttachmentKind kind = AttachmentKind::Region;
    // In the model's space at rest. A region's are bottom left, top left, top right, bottom right.
    std::vector<Vec2> vertices;
    std::vector<std::vector<BoneWeight>> weights;  // For each vertex of a weighted mesh.

    // What is drawn.
    Ref<Texture> texture;
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;

    // Where its own picture lies, and each vertex's place across that region and across its page.
    AtlasRegion region;
    std::vector<Vec2> regionUvs;
    std::vector<Vec2> pageUvs;
};

class Skin {
public:
    Attachment* find(std::size_t slotIndex, const std::string& name);
    void add(std::size_t slotIndex, std::string name, Attachment attachment);

private:
    std::map<std::pair<std::size_t, std::string>, Attachment> attachments_;
};

}  // namespace engine
