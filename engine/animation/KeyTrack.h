// A value that changes with time, given by keyframes. Flags and names change only at a key.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class JsonValue;

// Part of the way from one value to another.
float interpolate(float from, float to, float share);
Vec2 interpolate(Vec2 from, Vec2 to, float share);
Color interpolate(Color from, Color to, float share);

template <class T>
class KeyTrack {
public:
    KeyTrack() = default;
    // Empty when the list is not there.
    explicit KeyTrack(const JsonValue& keys);

    // Whether it has keys. Only then may it be asked for a value.
    explicit operator bool() const { return !keys_.empty(); }
    T at(float time) const;
    T at(float time, const T& unkeyed) const { return *this ? at(time) : unkeyed; }

private:
    struct Key {
        float time;
        T value;
        float (*ease)(float);  // Shapes the way to this key.
    };

    std::vector<Key> keys_;
};

extern template class KeyTrack<float>;
extern template class KeyTrack<Vec2>;
extern template class KeyTrack<Color>;
extern template class KeyTrack<bool>;
extern template class KeyTrack<std::string>;

}  // namespace engine
