// The root of what is on screen. The director shows one scene at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    // Whether this scene only leads to another, as a fade does.
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
