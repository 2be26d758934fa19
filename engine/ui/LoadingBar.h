// Shows the left part of a picture.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Texture;

class LoadingBar : public Widget {
public:
    bool init(const std::string& path = {});

    float getPercent() const { return percent_; }
    // Held to 0..100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    Ref<Texture> texture_;
    float percent_ = 100;
};

}  // namespace engine
