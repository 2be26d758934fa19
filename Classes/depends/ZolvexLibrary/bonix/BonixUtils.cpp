/*
 * Changes what a skeleton's slot shows, either by giving its current attachment another texture or
 * by taking another attachment from a skin. `changeDisplay` finds the attachment and picks the
 * coordinate work by its kind. For meshes, region coordinates become page coordinates, and those
 * become coordinates on the new picture. The remaining helpers set up atlas pages and regions and
 * test polygon edges.
 */
#include "Classes/depends/ZolvexLibrary/bonix/BonixUtils.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

using namespace engine;

namespace {

// The region's corners are reset along with the coordinates, so that they describe the whole new
// texture instead of the old place on the atlas page.
void showOnRegion(Attachment& attachment, Texture* texture) {
    attachment.texture = texture;
    attachment.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    attachment.region.firstCorner = {0, 0};
    attachment.region.secondCorner = {1, 1};
    attachment.region.rotated = false;
}

void showOnMesh(Attachment& mesh, Texture* texture) {
    const Size page = mesh.region.page->size;
    const Size picture = texture->getSize();
    mesh.texture = texture;
    mesh.uvs.clear();
    // Goes through pixels to keep the scale. With a region starting at 0.25 on a page 1024 wide, a
    // point at 0.375 lies 128 pixels in, which is 0.5 on a picture 256 wide. A smaller picture can
    // give values above 1.
    for (const Vec2 onPage : mesh.pageUvs) {
        const Vec2 offset = onPage - mesh.region.firstCorner;
        mesh.uvs.emplace_back(offset.x * page.width / picture.width,
                              offset.y * page.height / picture.height);
    }
}

}  // namespace

void BonixUtils::changeDisplay(Skeleton* model, const std::string& slotName, Texture* texture) {
    const Slot* slot = model != nullptr ? model->findSlot(slotName) : nullptr;
    Attachment* attachment = slot != nullptr ? slot->getAttachment() : nullptr;
    if (attachment == nullptr || texture == nullptr) {
        return;
    }
    switch (attachment->kind) {
        case AttachmentKind::Region:
            showOnRegion(*attachment, texture);
            break;
        case AttachmentKind::Mesh:
            showOnMesh(*attachment, texture);
            meshAttachment_updateUVs(attachment);
            break;
        case AttachmentKind::WeightedMesh:
            // Refreshes `pageUvs` from the region first, because `showOnMesh` reads them.
            weightedMeshAttachment_updateUVs(attachment);
            showOnMesh(*attachment, texture);
            break;
        case AttachmentKind::BoundingBox:
            break;
    }
}

void BonixUtils::changeDisplay(Skeleton* model, const std::string& slotName,
                               const std::string& imagePath) {
    // If the load gives null, the other overload leaves the slot as it was.
    changeDisplay(model, slotName, textureCache().load(imagePath));
}

void BonixUtils::changeDisplayByRendertextrure(Skeleton* model, const std::string& slotName,
                                               Texture* texture) {
    changeDisplay(model, slotName, texture);
}

void BonixUtils::clearDisplayTexs() {
    textureCache().purgeUnused();
}

void BonixUtils::changeSkin(Skeleton* model, const std::string& skinName,
                            const std::string& slotName) {
    // The model must not be null here, unlike in `changeDisplay`. Any name that is not found
    // leaves the slot unchanged, and if both are wrong only the skin is logged.
    Skin* skin = model->findSkin(skinName);
    Slot* slot = model->findSlot(slotName);
    if (skin == nullptr) {
        logWarning("not found skin named : {}!", skinName);
    } else if (slot == nullptr) {
        logWarning("not found slot named : {}!", slotName);
    } else if (Attachment* attachment = skin->find(slot->getIndex(), slotName)) {
        slot->setAttachment(attachment);
    } else {
        logWarning("not found attachment in skin named : {}!", skinName);
    }
}

void BonixUtils::meshAttachment_updateUVs(Attachment* mesh) {
    const AtlasRegion& region = mesh->region;
    Vec2 extent = region.secondCorner - region.firstCorner;
    if (region.rotated) {
        std::swap(extent.x, extent.y);
    }
    // Rebuilt from `regionUvs`, which stay untouched, so running this twice gives the same result.
    // In an unrotated region from (0.5, 0.25) to (0.75, 0.75), the point (1, 0.5) becomes (0.75,
    // 0.5).
    mesh->pageUvs.clear();
    for (const Vec2 uv : mesh->regionUvs) {
        mesh->pageUvs.push_back(region.firstCorner + Vec2(uv.x * extent.x, uv.y * extent.y));
    }
}

void BonixUtils::weightedMeshAttachment_updateUVs(Attachment* mesh) {
    meshAttachment_updateUVs(mesh);
}

AtlasPage* BonixUtils::copyAtlasPage(Atlas* atlas, const AtlasPage* /*page*/, Texture* texture) {
    // An atlas with no pages yet has nothing to copy the filter from, so the new page is smooth.
    const bool smooth = atlas->getPages().empty() || atlas->getPages().front().smooth;
    return &atlas->addPage({"SelfAtlasPage", texture, texture->getSize(), smooth});
}

void BonixUtils::setAtlasRegion(AtlasRegion* region, const AtlasPage* page) {
    // Reads the old page before the reset below clears it.
    logInfo("ssssssssssss {}", region->page != nullptr ? region->page->name : "");
    *region = AtlasRegion();
    // Only the pointer is kept, so the page must outlive the region.
    region->page = page;
    region->size = page->size;
}

void BonixUtils::isCross(Vec2 a, Vec2 b, Vec2 p, int* count) {
    // The lower end is excluded and the upper included, so a corner shared by two stacked edges
    // counts once. A level edge can never pass, which also keeps the division from dividing by
    // zero. For a (2, 0), b (6, 8) and p (3, 4), the edge is at x = 4, so it counts. The caller
    // starts the count at 0, and an odd total means inside.
    if (p.y > std::min(a.y, b.y) && p.y <= std::max(a.y, b.y) &&
        p.x <= (p.y - a.y) * (a.x - b.x) / (a.y - b.y) + a.x) {
        ++*count;
    }
}
