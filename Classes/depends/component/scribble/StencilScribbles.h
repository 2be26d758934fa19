// Brushes that paint through a stencil, with a target or with a flat colour.
#pragma once

#include "Classes/depends/component/scribble/Scribble.h"

class StencilScribble : public Scribble {
public:
    using Scribble::Scribble;

    void setTarget(engine::Sprite* target) override;
    void setTarget(engine::ColorF color);
    // The stencil: the target lies wherever that does.
    engine::Sprite* getTarget() const override { return stencil_; }

protected:
    bool hasSomethingToPaint() const override;
    void setStencil(engine::Sprite* stencil, std::string_view role);

private:
    void setPaintsColor(bool paintsColor);

    engine::Ref<engine::Sprite> stencil_;
    bool paintsColor_ = false;
};

// Paints wherever a shape is not transparent.
class ScribbleShape : public StencilScribble {
public:
    using StencilScribble::StencilScribble;

    void setShape(engine::Sprite* shape) { setStencil(shape, "shape"); }

protected:
    std::string_view getFragmentSource() const override;
};

// Paints wherever a pattern has the chosen colour.
class ScribblePattern : public StencilScribble {
public:
    using StencilScribble::StencilScribble;

    void setPattern(engine::Sprite* pattern);
    void setPatternColor(engine::ColorF color) { setUniform("v_pattern_color", color); }
    // How far, of 255, each channel may be from the chosen colour.
    void setTolerance(int tolerance) { setUniform("f_tolerance", tolerance / 255.0F); }

protected:
    std::string_view getFragmentSource() const override;
};
