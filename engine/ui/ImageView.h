// A picture as a widget. It takes the picture's size; resizing it stretches the picture.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Texture;

class ImageView : public Widget {
public:
    bool init(const std::string& path = {});

    void setPicture(const std::string& path);
    Texture* getTexture() const { return texture_; }
    // The width of the picture's rim that keeps its scale when the rest is stretched.
    void setBorder(float border) { border_ = border; }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    Ref<Texture> texture_;
    float border_ = 0;
};

}  // namespace engine
