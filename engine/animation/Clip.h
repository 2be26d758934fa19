// One named animation, as layouts, bone models and skeletons all store it (docs/file-formats.md).
#pragma once

#include "engine/animation/KeyTrack.h"

#include <string>
#include <vector>

namespace engine {

// The tracks of one node, bone or slot. Movement is measured from its rest pose.
struct Motion {
    std::string target;
    KeyTrack<Vec2> offset;
    KeyTrack<float> rotation;
    KeyTrack<Vec2> scale;
    KeyTrack<float> opacity;
    KeyTrack<Color> color;
    KeyTrack<bool> visible;
    KeyTrack<std::string> attachment;
};

struct Clip {
    // Frame times do not add up exactly; without this, a pass could end a frame late.
    static constexpr float kTolerance = 0.001F;

    std::string name;
    float duration = 0;
    std::vector<Motion> motions;

    // Moves a playhead on, round to the start if it loops. True when a pass has ended.
    bool advance(float& time, float seconds, bool loops) const;
    // The place in the clip after so long a time of playing it.
    float placeAfter(float seconds, bool loops) const;
};

std::vector<Clip> readClips(const JsonValue& animations);

}  // namespace engine
