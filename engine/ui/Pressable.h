// What buttons and check boxes share: a picture for each state, and a squeeze while held.
// The widget is as large as its normal picture.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Texture;

class Pressable : public Widget {
public:
    static constexpr float kDefaultZoom = 0.92F;

    // An empty path leaves a state without a picture of its own: it shows the normal one.
    bool init(const std::string& normal = {}, const std::string& pressed = {},
              const std::string& disabled = {});
    void setPictures(const std::string& normal, const std::string& pressed = {},
                     const std::string& disabled = {});
    void setNormalPicture(const std::string& path);

    // How it and its children are scaled while held. This is only drawn: `getScale` is untouched.
    void setPressedZoom(float zoom) { pressedZoom_ = zoom; }

    virtual Texture* getShownTexture() const;

    void onExit() override;

protected:
    void onPressedChanged() override;
    void draw(Renderer& renderer, const Affine& transform) override;
    void drawSubtree(Renderer& renderer, const Affine& transform) override;

private:
    void squeeze(float seconds);

    Ref<Texture> normalTexture_;
    Ref<Texture> pressedTexture_;
    Ref<Texture> disabledTexture_;
    float pressedZoom_ = kDefaultZoom;
    float squeezed_ = 0;
};

}  // namespace engine
