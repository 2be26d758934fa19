// What a skeleton file holds, and the poses that its animations give.
#pragma once

#include "engine/animation/Attachment.h"
#include "engine/animation/Bone.h"
#include "engine/animation/Clip.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SlotPose {
    std::string attachment;
    bool visible = true;
    float opacity = 1;
    Color color;
};

struct SkeletonPose {
    std::vector<BonePose> bones;  // Away from rest, about each bone's pivot.
    std::vector<SlotPose> slots;

    void blendTowards(const SkeletonPose& other, float share);
};

struct SkeletonAnimation : Clip {
    struct Target {
        std::optional<std::size_t> bone;
        std::optional<std::size_t> slot;
    };

    std::vector<Target> targets;  // One for each motion.

    // Overwrites what it keys.
    void apply(SkeletonPose& pose, float time) const;
};

struct SkeletonData {
    struct Joint {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 pivot;
    };

    struct SlotSetup {
        std::string name;
        std::size_t bone = 0;
        Blend blend;
    };

    std::vector<Joint> bones;
    std::vector<SlotSetup> slots;
    SkeletonPose rest;
    std::map<std::string, Skin> skins;
    std::vector<SkeletonAnimation> animations;

    // False, after one log line, when the file cannot be used.
    bool read(const std::string& path, Atlas& atlas);
};

}  // namespace engine
