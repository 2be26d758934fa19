// A box that holds other nodes: bare, or filled with a colour or a stretched picture. A touchable
// panel swallows what lands on it, which is how a layout makes a pop-up modal.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Texture;

class Panel : public Widget {
public:
    // The colour's alpha is the fill's own: the children do not share it.
    void setFill(Color color) { fill_ = color; }
    // `border` is the width of the picture's rim that is not stretched.
    void setPicture(const std::string& path, float border = 0);
    void setClipsChildren(bool clips) { clips_ = clips; }

protected:
    bool clipsChildren() const override { return clips_; }
    void draw(Renderer& renderer, const Affine& transform) override;
    void drawSubtree(Renderer& renderer, const Affine& transform) override;

private:
    Color fill_ = kTransparent;
    Ref<Texture> texture_;
    float border_ = 0;
    bool clips_ = false;
};

}  // namespace engine
