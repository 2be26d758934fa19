// One finger, from its down to its up. Locations are in world points.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Touch : public Object {
public:
    bool init(int finger, Vec2 location) {
        finger_ = finger;
        start_ = previous_ = location_ = location;
        return true;
    }

    int getFinger() const { return finger_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    int finger_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
