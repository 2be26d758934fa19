// Pictures on jointed bones, with skins and animations (docs/file-formats.md).
//
//     auto* girl = create<Skeleton>("dress/skeleton.json", "dress/skeleton.atlas");
//     girl->setSkin("1");
//     girl->addAnimation(0, "wave", false);
//     girl->addAnimation(0, "idle", true);
//
// Whatever no track keys is at rest, and an animation that has ended holds its last pose. The
// skeleton advances while it is on stage, in whichever scene that is.
#pragma once

#include "engine/animation/Slot.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>

namespace engine {

class Skeleton : public Node {
public:
    Skeleton();
    ~Skeleton() override;
    // `scale` sizes the model within the node.
    bool init(const std::string& skeletonPath, const std::string& atlasPath, float scale = 1);

    Atlas& getAtlas() const { return *atlas_; }
    Slot* findSlot(std::string_view name);
    Skin* findSkin(const std::string& name);
    // False, with nothing changed, when there is no such skin.
    bool setSkin(const std::string& name);

    // Both answer false, with nothing changed, when there is no such animation.
    // Replaces what the track plays and has queued.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Follows what is on the track: at once if nothing is, else `delay` seconds after that ends,
    // or after its current pass if it loops.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // How long `to` takes to fade in whenever it follows `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);
    // Empties every track, which returns the skeleton to rest.
    void clearTracks();
    // Empty when the track is.
    std::string_view getAnimationName(int track) const;

    // In the parent's space, following the pose. The skeleton's is around all that can be seen; a
    // slot's is around its attachment, seen or not, and there is none without one.
    Rect getBoundingBox() const override;
    std::optional<Rect> getSlotBoundingBox(std::string_view slotName) const;

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Rig;

    void pose();
    void showAttachment(Slot& slot, const std::string& name);
    Color tintOf(const Slot& slot) const;
    Rect boundsOf(const Slot& slot) const;

    Ref<Atlas> atlas_;
    std::unique_ptr<Rig> rig_;
    std::vector<Slot> slots_;
    Skin* skin_ = nullptr;
};

}  // namespace engine
