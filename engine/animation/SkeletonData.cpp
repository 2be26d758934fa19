/*
 * Reads a skeleton from JSON, and applies and blends its poses. Bones are read first, then slots,
 * skins and animations, because names are turned into indices at once and must already be defined.
 * The rest pose is filled in step with the bones and slots, so one index serves for both the
 * description and the pose. An animation then writes into a pose through the targets found while
 * reading, with no search by name as it plays.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/Names.h"

namespace engine {

namespace {

// Keeps the last index, 4095, well within the 16 bits that a triangle's corner is stored in.
constexpr std::size_t kMostVertices = 4096;

void readBones(const JsonValue& list, SkeletonData& data) {
    for (const JsonValue& description : list.items()) {
        SkeletonData::Joint joint{description["name"].text(), {}, description["pivot"].point({})};
        if (const JsonValue parent = description["parent"]) {
            // Only bones already read are searched, so a parent always stands before its child and
            // no bone can be its own ancestor. Skeleton's placing of bones depends on this.
            joint.parent = requireName(data.bones, parent.text(), parent);
        }
        data.bones.push_back(std::move(joint));
    }
    data.rest.bones.resize(data.bones.size());
}

void readSlots(const JsonValue& list, SkeletonData& data) {
    for (const JsonValue& description : list.items()) {
        const JsonValue bone = description["bone"];
        const bool glows = description["additive"].flag(false);
        data.slots.push_back({description["name"].text(),
                              requireName(data.bones, bone.text(), bone),
                              glows ? kBlendAdditive : kBlendPremultiplied});
        // Pushed together with the slot above, so the two lists keep the same order.
        data.rest.slots.push_back({description["shows"].text(""), description["visible"].flag(true),
                                   description["opacity"].number(1),
                                   description["colour"].color(kWhite)});
    }
}

std::vector<Vec2> readPoints(const JsonValue& list) {
    std::vector<Vec2> points;
    for (const JsonValue& point : list.items()) {
        points.push_back(point.point());
    }
    // At least three points also means that whoever measures an attachment can start from its
    // first vertex.
    if (points.size() < 3 || points.size() > kMostVertices) {
        list.refuse("has too few or too many points");
    }
    return points;
}

void shapeRegion(Attachment& region, const JsonValue& description) {
    const JsonValue size = description["size"];
    // The size in the file, if given, replaces that of the picture in the atlas.
    const Vec2 half = (size ? size.size() : region.region.size).center();
    const Affine placing = Affine::translation(description["at"].point({})) *
                           Affine::rotation(description["rotation"].number(0));
    // Bottom left, top left, top right, bottom right. Skeleton's drawing of regions picks its
    // corners by this order.
    region.regionUvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    region.triangles = {0, 1, 2, 2, 3, 0};
    for (const Vec2 uv : region.regionUvs) {
        // Texture coordinates run downwards and the model's upwards, so y is turned over. For a
        // size of 100 by 40, (0, 1) becomes (-50, -20) and (1, 0) becomes (50, 20), before the
        // region is turned and then moved into place.
        region.vertices.push_back(
            placing.apply(Vec2((2 * uv.x - 1) * half.x, (1 - 2 * uv.y) * half.y)));
    }
}

void shapeMesh(Attachment& mesh, const JsonValue& description) {
    mesh.vertices = readPoints(description["vertices"]);
    mesh.regionUvs = readPoints(description["uvs"]);
    if (mesh.regionUvs.size() != mesh.vertices.size()) {
        description["uvs"].refuse("must have a point for each vertex");
    }
    const int lastVertex = static_cast<int>(mesh.vertices.size()) - 1;
    for (const JsonValue& corner : description["triangles"].items()) {
        // Limited to the vertices that exist, so the narrowing cast loses nothing.
        mesh.triangles.push_back(static_cast<std::uint16_t>(corner.integer(0, lastVertex)));
    }
    if (mesh.triangles.size() % 3 != 0) {
        description["triangles"].refuse("must have three corners for each triangle");
    }
}

void readWeights(Attachment& mesh, const JsonValue& list, const SkeletonData& data) {
    for (const JsonValue& vertex : list.items()) {
        std::vector<BoneWeight>& pulls = mesh.weights.emplace_back();
        // Each field is named after a bone, and its number is that bone's weight. Weights are kept
        // as given: they need to add up to 1 for a vertex to stay in place at rest.
        for (const JsonValue& pull : vertex.fields()) {
            pulls.push_back({requireName(data.bones, pull.name(), list), pull.number()});
        }
    }
    if (mesh.weights.size() != mesh.vertices.size()) {
        list.refuse("must have an entry for each vertex");
    }
}

// Turns coordinates within the picture into coordinates on the atlas page. With corners (0.25,
// 0.5) and (0.5, 1), the point (1, 0) lands on (0.5, 0.5).
void mapOntoPage(Attachment& attachment) {
    const AtlasRegion& region = attachment.region;
    const Vec2 span = region.secondCorner - region.firstCorner;
    for (const Vec2 uv : attachment.regionUvs) {
        attachment.pageUvs.push_back(region.firstCorner + Vec2(uv.x * span.x, uv.y * span.y));
    }
    attachment.uvs = attachment.pageUvs;
    attachment.texture = region.page->texture;
}

Attachment readAttachment(const JsonValue& description, const SkeletonData& data, Atlas& atlas) {
    using Kind = AttachmentKind;
    Attachment attachment;
    attachment.kind = description["kind"].choice<Kind>({{"region", Kind::Region},
                                                        {"mesh", Kind::Mesh},
                                                        {"weighted_mesh", Kind::WeightedMesh},
                                                        {"bounding_box", Kind::BoundingBox}});
    // Returns before any picture is read, so a bounding box has no texture and is never drawn.
    if (attachment.kind == Kind::BoundingBox) {
        attachment.vertices = readPoints(description["vertices"]);
        return attachment;
    }
    attachment.region = atlas.requireRegion(description["picture"]);
    if (attachment.kind == Kind::Region) {
        shapeRegion(attachment, description);
    } else {
        shapeMesh(attachment, description);
    }
    // Comes after the mesh is shaped, as the number of entries is checked against its vertices.
    if (attachment.kind == Kind::WeightedMesh) {
        readWeights(attachment, description["weights"], data);
    }
    mapOntoPage(attachment);
    return attachment;
}

Skin readSkin(const JsonValue& description, const SkeletonData& data, Atlas& atlas) {
    Skin skin;
    for (const JsonValue& slot : description.fields()) {
        // Stored under the slot's index, which is also how Skeleton looks attachments up.
        const std::size_t slotIndex = requireName(data.slots, slot.name(), description);
        for (const JsonValue& attachment : slot.fields()) {
            skin.add(slotIndex, attachment.name(), readAttachment(attachment, data, atlas));
        }
    }
    return skin;
}

void readAnimations(const JsonValue& list, SkeletonData& data) {
    for (Clip& clip : readClips(list)) {
        SkeletonAnimation animation{std::move(clip), {}};
        for (const Motion& motion : animation.motions) {
            // A name borne by both a bone and a slot moves both.
            const SkeletonAnimation::Target target{indexOfName(data.bones, motion.target),
                                                   indexOfName(data.slots, motion.target)};
            if (!target.bone && !target.slot) {
                list.refuse("moves " + motion.target + ", which is neither a bone nor a slot");
            }
            // One target for each motion, in the same order, as apply() steps through both lists
            // with one index.
            animation.targets.push_back(target);
        }
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace

// Both poses must be of the same skeleton, as they are matched by index. A rotation from 350 to 10
// degrees differs by 20 the shorter way, so half of it gives 360, not 180.
void SkeletonPose::blendTowards(const SkeletonPose& other, float share) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        BonePose& bone = bones[index];
        const BonePose& goal = other.bones[index];
        bone.position = interpolate(bone.position, goal.position, share);
        bone.scale = interpolate(bone.scale, goal.scale, share);
        // By the shorter way, or a bone that has spun round would spin back.
        bone.rotation += std::remainder(goal.rotation - bone.rotation, 360.0F) * share;
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        SlotPose& slot = slots[index];
        const SlotPose& goal = other.slots[index];
        // Names and flags cannot be mixed, so they switch over at the halfway point, where a share
        // of exactly 0.5 takes the goal's.
        const SlotPose& nearer = share < 0.5F ? slot : goal;
        slot = {nearer.attachment, nearer.visible, interpolate(slot.opacity, goal.opacity, share),
                interpolate(slot.color, goal.color, share)};
    }
}

// Whatever the motion does not key keeps the value already in the pose, so animations can be laid
// over rest or over one another.
void SkeletonAnimation::apply(SkeletonPose& pose, float time) const {
    for (std::size_t index = 0; index < motions.size(); ++index) {
        const Motion& motion = motions[index];
        const Target& target = targets[index];
        if (target.bone) {
            BonePose& bone = pose.bones[*target.bone];
            // The new pose is built in full from the old values before it is assigned.
            bone = {motion.offset.at(time, bone.position), motion.scale.at(time, bone.scale),
                    motion.rotation.at(time, bone.rotation)};
        }
        if (target.slot) {
            SlotPose& slot = pose.slots[*target.slot];
            slot = {motion.attachment.at(time, slot.attachment),
                    motion.visible.at(time, slot.visible), motion.opacity.at(time, slot.opacity),
                    motion.color.at(time, slot.color)};
        }
    }
}

bool SkeletonData::read(const std::string& path, Atlas& atlas) {
    return readJsonFile(path, [&](const JsonValue& file) {
        // Skins need the bones for weights and the slots for their fields, and animations need
        // both for their targets, so this order must stay.
        readBones(file["bones"], *this);
        readSlots(file["slots"], *this);
        for (const JsonValue& skin : file["skins"].fields()) {
            skins[skin.name()] = readSkin(skin, *this, atlas);
        }
        readAnimations(file["animations"], *this);
    });
}

}  // namespace engine
