/*
 * Lets a brush paint through a stencil, with either a picture or a flat colour. The latest
 * `setTarget` decides which, and painting also needs a stencil.
 */
#include "Classes/depends/component/scribble/StencilScribbles.h"

#include "Classes/depends/component/scribble/ScribbleShaders.h"

using namespace engine;

void StencilScribble::setTarget(Sprite* target) {
    Scribble::setTarget(target);
    // A null target ends flat colour too, so nothing is painted until another target or colour is
    // set.
    setPaintsColor(false);
}

void StencilScribble::setTarget(ColorF color) {
    setUniform("v_color_target", color);
    setPaintsColor(true);
}

bool StencilScribble::hasSomethingToPaint() const {
    return stencil_ && (paintsColor_ || Scribble::hasSomethingToPaint());
}

void StencilScribble::setStencil(Sprite* stencil, std::string_view role) {
    bindPicture(stencil_, stencil, role);
}

void StencilScribble::setPaintsColor(bool paintsColor) {
    // Kept on both sides: the field answers `hasSomethingToPaint`, the uniform steers the shader.
    // They must change together.
    paintsColor_ = paintsColor;
    setUniform("v_taret_type_color", static_cast<int>(paintsColor));
}

std::string_view ScribbleShape::getFragmentSource() const {
    return ScribbleShapeShader_frag;
}

void ScribblePattern::setPattern(Sprite* pattern) {
    setStencil(pattern, "pattern");
    // Filtering would make colours that belong to no region.
    if (const Sprite* stencil = getTarget()) {
        // `getTarget` is overridden to return the stencil, here the pattern just bound, or null if
        // there is none.
        stencil->getTexture()->setFilter(Texture::Filter::Nearest);
    }
}

std::string_view ScribblePattern::getFragmentSource() const {
    return ScribblePatternShader_frag;
}
