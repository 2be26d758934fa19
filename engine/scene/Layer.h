// Window-sized nodes: a `Layer` groups others, a `ColorLayer` also fills its area.
// Their anchor is the centre, but does not count for their position until told to.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

class ColorLayer : public Layer {
public:
    // The colour's alpha becomes the layer's opacity.
    bool init(Color color = kTransparent);
    bool init(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;
};

}  // namespace engine
