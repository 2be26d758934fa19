// Dresses a skeleton by swapping the picture that a slot's attachment shows, with no new atlas.
// The attachment owns its picture, so each model keeps its own.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Atlas;
class Skeleton;
class Slot;
class Sprite;
class Texture;
struct AtlasPage;
struct AtlasRegion;
struct Attachment;
}  // namespace engine

class BonixUtils {
public:
    using Skeleton = engine::Skeleton;

    // A region shows the whole texture, stretched over its quad. A mesh shows it at the scale of
    // its own picture, top left on top left. A missing or empty slot is left alone.
    static void changeDisplay(Skeleton* model, const std::string& slotName,
                              engine::Texture* texture);
    static void changeDisplay(Skeleton* model, const std::string& slotName,
                              const std::string& imagePath);
    static void changeDisplayByRendertextrure(Skeleton* model, const std::string& slotName,
                                              engine::Texture* texture);
    // Lets go of the pictures that nothing shows any more.
    static void clearDisplayTexs();

    // Shows in the slot the attachment that the skin holds under the slot's own name.
    static void changeSkin(Skeleton* model, const std::string& skinName,
                           const std::string& slotName);

    // Work out the page coordinates from the region coordinates.
    static void meshAttachment_updateUVs(engine::Attachment* mesh);
    static void weightedMeshAttachment_updateUVs(engine::Attachment* mesh);

    // Adds a page for the texture, filtered like the atlas's first; `page` is not looked at.
    static engine::AtlasPage* copyAtlasPage(engine::Atlas* atlas, const engine::AtlasPage* page,
                                            engine::Texture* texture);
    // Makes the region the whole of that page.
    static void setAtlasRegion(engine::AtlasRegion* region, const engine::AtlasPage* page);

    // One step of an even-odd test: counts the edge from a to b if it lies to the right of p.
    static void isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, int* count);

    // Skeletons show only attachments, so these do nothing.
    static void addDisplayToBone(Skeleton* /*model*/, const std::string& /*name*/,
                                 engine::Sprite* /*sprite*/) {}
    static void addDisplayToSlot(Skeleton* /*model*/, const std::string& /*name*/,
                                 engine::Sprite* /*sprite*/) {}
    static void addRTDisplayToSlot(Skeleton* /*model*/, const std::string& /*name*/,
                                   engine::Sprite* /*sprite*/) {}
    // Always false; taps use `Skeleton::getSlotBoundingBox`.
    static bool isPointInSlot(const engine::Slot* /*slot*/, engine::Vec2 /*point*/) {
        return false;
    }
};
