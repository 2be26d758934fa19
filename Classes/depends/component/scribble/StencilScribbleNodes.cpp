/*
 * Canvas nodes that pass their stencil, colour and tolerance on to a brush made for them in the
 * constructor. The pattern node also keeps its picture in memory, which lets the wireframe node
 * look up the colour under a world point and choose that region for painting.
 */
#include "Classes/depends/component/scribble/StencilScribbleNodes.h"

#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "Classes/depends/component/scribble/StencilScribbles.h"

using namespace engine;

namespace {

// Null if the picture cannot be loaded; the brush then has no stencil and paints nothing.
Sprite* pictureAt(const std::string& path, Vec2 position) {
    auto* picture = create<Sprite>(path);
    if (picture != nullptr) {
        picture->setPosition(position);
    }
    return picture;
}

}  // namespace

ScribbleShapeNode::ScribbleShapeNode()
    : ScribbleNode(std::make_unique<ScribbleShape>(engine::create<Sprite>())) {}

void ScribbleShapeNode::setShape(const std::string& path, Vec2 position) {
    brush().setShape(pictureAt(path, position));
}

void ScribbleShapeNode::useTargetColor(ColorF color) {
    brush().setTarget(color);
}

ScribbleShape& ScribbleShapeNode::brush() const {
    // The cast holds because the constructor hands over a `ScribbleShape` and the base class never
    // replaces its brush.
    return static_cast<ScribbleShape&>(*getScribble());
}

ScribblePatternNode::ScribblePatternNode()
    : ScribbleNode(std::make_unique<ScribblePattern>(engine::create<Sprite>())) {
    setTolerance(0);
    // The shader compares only red, green and blue, so until a colour is chosen the region is the
    // pattern's black pixels. Even a tolerance of 0 lets a channel be off by 1 of 255.
    setPatternColor({0, 0, 0, 0});
}

void ScribblePatternNode::setPattern(const std::string& path, Vec2 position) {
    brush().setPattern(pictureAt(path, position));
    // The picture is loaded a second time because the brush's sprite serves the shader, while
    // colour lookups need pixels in memory. A failed load leaves an empty image, whose colour
    // reads as transparent.
    patternImage_ = Image::load(path).value_or(Image());
}

void ScribblePatternNode::setPatternColor(ColorF color) {
    brush().setPatternColor(color);
}

void ScribblePatternNode::setTolerance(int tolerance) {
    brush().setTolerance(tolerance);
}

void ScribblePatternNode::useTarget(ColorF color) {
    brush().setTarget(color);
}

ScribblePattern& ScribblePatternNode::brush() const {
    return static_cast<ScribblePattern&>(*getScribble());
}

void ScribbleWireframeNode::setWireframe(Node* wireframe, Vec2 position) {
    // The reference is weak, so a drawing destroyed elsewhere counts as none and needs no removal.
    if (wireframe_) {
        wireframe_->removeFromParent();
    }
    wireframe_ = wireframe;
    if (wireframe != nullptr) {
        wireframe->setPosition(position);
        addChild(wireframe);
    }
}

Color ScribbleWireframeNode::getPatternColor(Vec2 worldPoint) const {
    if (!wireframe_) {
        return kTransparent;
    }
    // The drawing's local point is used directly as a pixel position in the pattern, so the two
    // pictures must match in size and layout.
    return ScribbleUtil::getInstance()->getColor(getPatternImage(),
                                                 wireframe_->toLocal(worldPoint));
}

void ScribbleWireframeNode::setPatternColor(Vec2 worldPoint) {
    setPatternColor(ColorF::from(getPatternColor(worldPoint)));
}
