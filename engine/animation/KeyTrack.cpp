/*
 * Reads keyframes from JSON and works out a track's value at a given time. The constructor turns
 * the three items of each key into a time, a value and an ease, and holds the list to its order of
 * time, which the binary search in at() relies on. The template bodies are visible only here, so a
 * track of a type not instantiated at the end would not link.
 */
#include "engine/animation/KeyTrack.h"

#include "engine/action/Easing.h"
#include "engine/storage/JsonFile.h"

#include <algorithm>

namespace engine {

namespace {

using Ease = float (*)(float);

float linear(float share) {
    return share;
}

// Zero all the way to the next key holds the last key's value until that key's own time comes.
float step(float /*share*/) {
    return 0;
}

Ease readEase(const JsonValue& word) {
    if (!word) {
        return linear;
    }
    return word.choice<Ease>({
        {"linear", linear},
        {"step", step},
        {"in", ease::sineIn},
        {"out", ease::sineOut},
        {"in_out", ease::sineInOut},
        {"back_in", ease::backIn},
        {"back_out", ease::backOut},
        {"elastic_out", ease::elasticOut},
        {"bounce_out", ease::bounceOut},
    });
}

template <class T>
T readValue(const JsonValue& value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.number();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return value.point();
    } else if constexpr (std::is_same_v<T, Color>) {
        return value.color();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.flag();
    } else {
        return value.text();
    }
}

template <class T>
constexpr bool kIsDiscrete = std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

}  // namespace

float interpolate(float from, float to, float share) {
    return std::lerp(from, to, share);
}

Vec2 interpolate(Vec2 from, Vec2 to, float share) {
    return lerp(from, to, share);
}

Color interpolate(Color from, Color to, float share) {
    const auto channel = [share](float low, float high) {
        return static_cast<int>(std::lround(std::lerp(low, high, share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

template <class T>
KeyTrack<T>::KeyTrack(const JsonValue& keys) {
    for (const JsonValue& key : keys.items()) {
        const float time = key.item(0).number();
        // Equal times pass, which makes a jump: the later of the two keys holds from that time on.
        if (!keys_.empty() && time < keys_.back().time) {
            keys.refuse("must have its keys in order of time");
        }
        keys_.push_back({time, readValue<T>(key.item(1)), readEase(key.item(2))});
    }
}

template <class T>
T KeyTrack<T>::at(float time) const {
    // The first key later than `time`. Before the first key its value holds, and after the last
    // key that one's does.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if constexpr (!kIsDiscrete<T>) {
        if (next != keys_.end()) {
            // Cannot divide by zero, as next is later than `time` and last is not. Keys at 1 and 3
            // give 0.25 at 1.5.
            const float share = (time - last.time) / (next->time - last.time);
            return interpolate(last.value, next->value, next->ease(share));
        }
    }
    return last.value;
}

template class KeyTrack<float>;
template class KeyTrack<Vec2>;
template class KeyTrack<Color>;
template class KeyTrack<bool>;
template class KeyTrack<std::string>;

}  // namespace engine
