#include "engine/scene/Fade.h"

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Fade::init(float seconds, Scene* target, Color color) {
    // A fade into a fade is one fade.
    const auto* further = dynamic_cast<Fade*>(target);
    target_ = further != nullptr ? further->getTarget() : target;
    duration_ = seconds;
    color_ = color;
    return target != nullptr;
}

bool Fade::advance(float seconds) {
    elapsed_ += seconds;
    return elapsed_ + Action::kTolerance >= duration_;
}

void Fade::drawSubtree(Renderer& renderer, const Affine& transform) {
    const float progress = duration_ > 0 ? elapsed_ / duration_ : 1;
    if (Scene* shown = progress < 0.5F ? source_ : target_) {
        shown->visit(renderer, transform);
    }
    // Whatever the scene's global z-orders, the veil lies over all of it.
    renderer.flush();
    const float veil = 1 - std::abs(2 * progress - 1);
    renderer.fillRect(transform, {{}, getContentSize()},
                      color_.withAlpha(static_cast<int>(std::lround(255 * veil))));
    Scene::drawSubtree(renderer, transform);
}

}  // namespace engine
