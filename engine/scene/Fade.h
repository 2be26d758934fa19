// A scene that leads to another: half its time to a colour, half back. While it runs, both
// scenes are on stage and no touch or key is delivered. Its own children are drawn on top.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class Fade : public Scene {
public:
    bool init(float seconds, Scene* target, Color color = kBlack);

    bool isTransition() const override { return true; }
    Scene* getTarget() const { return target_; }

protected:
    void drawSubtree(Renderer& renderer, const Affine& transform) override;

private:
    friend class Director;
    // True once its time is up.
    bool advance(float seconds);

    Ref<Scene> source_;
    Ref<Scene> target_;
    Color color_;
    float duration_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
