/*
 * Reads clips from JSON and works out where in a clip a given time falls. A time past the end
 * wraps round in a looping clip and stops at the duration otherwise. advance moves a caller's
 * clock by this rule and tells whether the end was reached.
 */
#include "engine/animation/Clip.h"

#include "engine/storage/JsonFile.h"

#include <algorithm>

namespace engine {

namespace {

Motion readMotion(const JsonValue& tracks) {
    return {.target = tracks.name(),
            .offset = KeyTrack<Vec2>(tracks["offset"]),
            .rotation = KeyTrack<float>(tracks["rotation"]),
            .scale = KeyTrack<Vec2>(tracks["scale"]),
            .opacity = KeyTrack<float>(tracks["opacity"]),
            .color = KeyTrack<Color>(tracks["colour"]),
            .visible = KeyTrack<bool>(tracks["visible"]),
            .attachment = KeyTrack<std::string>(tracks["attachment"])};
}

}  // namespace

bool Clip::advance(float& time, float seconds, bool loops) const {
    time += seconds;
    if (time < duration - kTolerance) {
        return false;
    }
    // A time just short of the end is raised to the duration, so a loop wraps to 0 and doesn't
    // report the same end twice. Without looping, further calls return true again, so the caller
    // has to stop.
    time = placeAfter(std::max(time, duration), loops);
    return true;
}

float Clip::placeAfter(float seconds, bool loops) const {
    // With a duration of 1, 2.5 s gives 0.5 when looping and 1 when not. A zero duration must not
    // reach fmod, which would give NaN.
    return loops && duration > 0 ? std::fmod(seconds, duration) : std::min(seconds, duration);
}

std::vector<Clip> readClips(const JsonValue& animations) {
    std::vector<Clip> clips;
    for (const JsonValue& animation : animations.items()) {
        Clip& clip = clips.emplace_back();
        clip.name = animation["name"].text();
        clip.duration = animation["duration"].number();
        if (clip.duration < 0) {
            animation["duration"].refuse("cannot be negative");
        }
        for (const JsonValue& tracks : animation["motions"].fields()) {
            clip.motions.push_back(readMotion(tracks));
        }
    }
    return clips;
}

}  // namespace engine
