/*
 * Poses a jointed model from its animation tracks and draws its slots in the order the file lists
 * them. Each change to the tracks, and each update while there are tracks, ends in pose(), which
 * rebuilds everything from rest: tracks write into the pose, the pose gives the bone transforms,
 * and changed attachment names are looked up in the skins. Drawing and bounding boxes only read
 * those results. The slots here, those in the data and those in the pose share one index.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Names.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kDefaultSkin = "default";

}  // namespace

// Keeps the data, the playing state and the results of posing together. Tracks and mixes point at
// animations inside `data`, so that list must not change once anything plays.
struct Skeleton::Rig {
    SkeletonData data;
    float scale = 1;
    // Ordered by number, so pose() applies a higher track after a lower one.
    std::map<int, AnimationTrack> tracks;
    MixTimes mixes;
    SkeletonPose pose;
    // For each bone: from the model's space at rest to the node's space now.
    std::vector<Affine> boneTransforms;

    const SkeletonAnimation* findAnimation(std::string_view name) const {
        const SkeletonAnimation* animation = findNamed(data.animations, name);
        if (animation == nullptr) {
            logWarning("the skeleton has no animation {}", name);
        }
        return animation;
    }

    void placeBones() {
        boneTransforms.clear();
        for (const SkeletonData::Joint& joint : data.bones) {
            // Parents stand before their children in the list, which reading the file ensures, so
            // the parent's transform is already made. Only bones without a parent take the scale;
            // the others inherit it.
            const Affine parent =
                joint.parent ? boneTransforms[*joint.parent] : Affine::scaling(scale, scale);
            // The number of transforms made so far is also this bone's index.
            const Affine movement = pose.bones[boneTransforms.size()].toTransform();
            // Moves the pivot to the origin, applies the movement there and moves back, so a bone
            // turns and scales about its pivot. Vertices are in the model's space at rest, so an
            // unmoved bone leaves them where they are, apart from the scale.
            boneTransforms.push_back(parent * Affine::translation(joint.pivot) * movement *
                                     Affine::translation(-joint.pivot));
        }
    }

    // The slot must have an attachment, and `vertex` must be within it.
    Vec2 placeVertex(const Slot& slot, std::size_t vertex) const {
        const Attachment& attachment = *slot.getAttachment();
        const Vec2 atRest = attachment.vertices[vertex];
        if (attachment.weights.empty()) {
            return boneTransforms[data.slots[slot.getIndex()].bone].apply(atRest);
        }
        Vec2 sum;
        // Each bone places the vertex as if it alone moved it, and the results are summed by
        // weight. With weights 0.75 and 0.25, places (0, 0) and (8, 0) give (2, 0).
        for (const BoneWeight& pull : attachment.weights[vertex]) {
            sum += boneTransforms[pull.bone].apply(atRest) * pull.weight;
        }
        return sum;
    }

    // As a quad, so that the renderer can skip the picture's transparent border.
    void drawRegion(Renderer& renderer, const Affine& transform, const Slot& slot,
                    const Material& material, Color tint) const {
        // Relies on the corner order of shapeRegion(): 0 is bottom left, 1 top left and 3 bottom
        // right. Two edges from one corner are enough, as a single bone's transform keeps the
        // shape a parallelogram.
        const Vec2 corner = placeVertex(slot, 0);
        const Vec2 up = placeVertex(slot, 1) - corner;
        const Vec2 across = placeVertex(slot, 3) - corner;
        const Affine fromUnitSquare{across.x, across.y, up.x, up.y, corner.x, corner.y};
        const std::vector<Vec2>& uvs = slot.getAttachment()->uvs;
        const Size pixels = material.texture->getSize();
        // Corner 1 has the picture's least coordinates and corner 3 its greatest, so together they
        // span the source rectangle.
        const Vec2 span = uvs[3] - uvs[1];
        const Rect source(uvs[1].x * pixels.width, uvs[1].y * pixels.height, span.x * pixels.width,
                          span.y * pixels.height);
        renderer.drawQuad(material, transform * fromUnitSquare, {0, 0, 1, 1}, source, tint);
    }

    void drawMesh(Renderer& renderer, const Affine& transform, const Slot& slot,
                  const Material& material, Color tint) const {
        const Attachment& mesh = *slot.getAttachment();
        std::vector<Vertex> vertices(mesh.vertices.size());
        for (std::size_t index = 0; index < vertices.size(); ++index) {
            vertices[index] = {placeVertex(slot, index), mesh.uvs[index], tint.premultiplied()};
        }
        renderer.drawTriangles(material, transform, vertices, mesh.triangles);
    }
};

Skeleton::Skeleton() : rig_(std::make_unique<Rig>()) {}
Skeleton::~Skeleton() = default;

bool Skeleton::init(const std::string& skeletonPath, const std::string& atlasPath, float scale) {
    atlas_ = makeRef<Atlas>(atlasPath);
    // The atlas must be loaded first, since the attachments find their regions in it.
    if (!atlas_ || !rig_->data.read(skeletonPath, *atlas_)) {
        return false;
    }
    rig_->scale = scale;
    for (const SkeletonData::SlotSetup& setup : rig_->data.slots) {
        slots_.emplace_back(setup.name, slots_.size());
    }
    // Gives the slots their attachments at rest, so the skeleton can be drawn and measured before
    // any animation is set.
    pose();
    return true;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const std::optional<std::size_t> index = indexOfName(rig_->data.slots, name);
    return index ? &slots_[*index] : nullptr;
}

Skin* Skeleton::findSkin(const std::string& name) {
    const auto found = rig_->data.skins.find(name);
    return found != rig_->data.skins.end() ? &found->second : nullptr;
}

bool Skeleton::setSkin(const std::string& name) {
    Skin* skin = findSkin(name);
    if (skin == nullptr) {
        logWarning("the skeleton has no skin {}", name);
        return false;
    }
    skin_ = skin;
    for (Slot& slot : slots_) {
        // The names have not changed, so pose() would not look them up again; each must be found
        // anew in the new skin.
        showAttachment(slot, slot.attachmentName_);
    }
    return true;
}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = rig_->findAnimation(name);
    if (animation != nullptr) {
        rig_->tracks[track].playNow({animation, loop}, rig_->mixes);
        // Posed at once rather than at the next update, so that drawing and bounding boxes follow
        // the new animation straight away.
        pose();
    }
    return animation != nullptr;
}

bool Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* animation = rig_->findAnimation(name);
    if (animation != nullptr) {
        // A negative delay counts as none.
        rig_->tracks[track].enqueue({animation, loop, std::max(delay, 0.0F)}, rig_->mixes);
        pose();
    }
    return animation != nullptr;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    const SkeletonAnimation* first = rig_->findAnimation(from);
    const SkeletonAnimation* second = rig_->findAnimation(to);
    if (first != nullptr && second != nullptr) {
        // Holds for this direction only; the way back needs a call of its own.
        rig_->mixes[{first, second}] = seconds;
    }
}

void Skeleton::clearTracks() {
    rig_->tracks.clear();
    pose();
}

std::string_view Skeleton::getAnimationName(int track) const {
    const auto found = rig_->tracks.find(track);
    return found != rig_->tracks.end() ? found->second.getAnimation()->name : std::string_view();
}

Rect Skeleton::getBoundingBox() const {
    std::optional<Rect> box;
    for (const Slot& slot : slots_) {
        // Besides hiding what cannot be seen, this ensures that the slot has an attachment, which
        // boundsOf() needs.
        if (tintOf(slot).a > 0) {
            box = box ? box->united(boundsOf(slot)) : boundsOf(slot);
        }
    }
    // With nothing to be seen, the box is empty and lies at the node's position.
    return box.value_or(Rect(getPosition(), Size()));
}

std::optional<Rect> Skeleton::getSlotBoundingBox(std::string_view slotName) const {
    const std::optional<std::size_t> index = indexOfName(rig_->data.slots, slotName);
    // An attachment of the bounding box kind has no texture and so never counts towards the whole
    // skeleton's box, but it can be measured here.
    if (!index || slots_[*index].attachment_ == nullptr) {
        return std::nullopt;
    }
    return boundsOf(slots_[*index]);
}

void Skeleton::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float seconds) {
    // Without tracks the pose is already at rest, as clearTracks() has posed it.
    if (rig_->tracks.empty()) {
        return;
    }
    for (auto& [number, track] : rig_->tracks) {
        track.advance(seconds, rig_->mixes);
    }
    pose();
}

void Skeleton::draw(Renderer& renderer, const Affine& transform) {
    for (const Slot& slot : slots_) {
        const Color tint = tintOf(slot) * getDisplayedColor();
        // Also passes over slots with no attachment or texture, so both can be used below.
        if (tint.a == 0) {
            continue;
        }
        const Material material{slot.attachment_->texture, rig_->data.slots[slot.index_].blend};
        if (slot.attachment_->kind == AttachmentKind::Region) {
            rig_->drawRegion(renderer, transform, slot, material, tint);
        } else {
            rig_->drawMesh(renderer, transform, slot, material, tint);
        }
    }
}

void Skeleton::pose() {
    // Starting from rest each time means that nothing of an earlier pose lingers where no track
    // has a key.
    rig_->pose = rig_->data.rest;
    for (const auto& [number, track] : rig_->tracks) {
        track.apply(rig_->pose);
    }
    rig_->placeBones();
    for (Slot& slot : slots_) {
        const std::string& name = rig_->pose.slots[slot.index_].attachment;
        // Skins are searched only when the name changes, not at each tick.
        if (name != slot.attachmentName_) {
            showAttachment(slot, name);
        }
    }
}

void Skeleton::showAttachment(Slot& slot, const std::string& name) {
    // Remembered even if no skin has it, so that setSkin() can look for it again.
    slot.attachmentName_ = name;
    slot.attachment_ = nullptr;
    // The chosen skin goes first and the default one fills its gaps. With no skin chosen, only the
    // default is searched.
    for (Skin* skin : {skin_, findSkin(kDefaultSkin)}) {
        if (skin != nullptr && slot.attachment_ == nullptr) {
            slot.attachment_ = skin->find(slot.index_, name);
        }
    }
}

// Transparent for a slot that has nothing to draw.
Color Skeleton::tintOf(const Slot& slot) const {
    const SlotPose& look = rig_->pose.slots[slot.index_];
    if (!look.visible || slot.attachment_ == nullptr || !slot.attachment_->texture) {
        return kTransparent;
    }
    // The pose's opacity and the slot's own alpha multiply: 0.5 and 1 give an alpha of 128.
    const float opacity = std::clamp(look.opacity * slot.alpha_, 0.0F, 1.0F);
    return look.color.withAlpha(static_cast<int>(std::lround(255 * opacity)));
}

Rect Skeleton::boundsOf(const Slot& slot) const {
    const Affine toParent = getTransform();
    // Starts from a real vertex, not the origin, which might lie outside the shape. Reading
    // ensures that an attachment has at least three.
    Vec2 low = toParent.apply(rig_->placeVertex(slot, 0));
    Vec2 high = low;
    for (std::size_t index = 1; index < slot.attachment_->vertices.size(); ++index) {
        const Vec2 point = toParent.apply(rig_->placeVertex(slot, index));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
