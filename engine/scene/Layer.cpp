/*
 * Sizes layers to the director's visible area when they are made; a later `setDesignSize` does not
 * resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(director().getVisibleSize());
    setAnchorPoint(kAnchorCenter);
    setAnchorIgnoredForPosition(true);
}

bool ColorLayer::init(Color color) {
    return init(color, director().getVisibleSize());
}

bool ColorLayer::init(Color color, Size size) {
    setColor(color);
    // `setColor` keeps the old alpha, so the colour's own alpha has to be set separately.
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& transform) {
    renderer.fillRect(transform, {{}, getContentSize()}, getDisplayedColor());
}

}  // namespace engine
