/*
 * Builds a row of dot sprites, each carrying its lit picture as a tagged child placed on its
 * middle. init keeps the two paths for addDot, which adds a dot and spaces the whole row again;
 * select then shows the lit child of one dot and hides the others.
 */
#include "Classes/depends/component/runtimetool/tool_core/PageDots.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kDotTag = 1000;
constexpr int kLightTag = 1001;
constexpr float kGap = 20;

Texture* loadOrReport(const std::string& path) {
    Texture* texture = textureCache().load(path);
    if (texture == nullptr) {
        logWarning("not found img:{}", path);
    }
    return texture;
}

Sprite* spriteOf(const std::string& path) {
    auto* sprite = create<Sprite>();
    sprite->setTexture(loadOrReport(path));
    return sprite;
}

}  // namespace

bool PageDots::init(const std::string& normalImage, const std::string& selectedImage) {
    normalImage_ = normalImage;
    selectedImage_ = selectedImage;
    return loadOrReport(normalImage) != nullptr;
}

void PageDots::addDot() {
    Sprite* added = spriteOf(normalImage_);
    const Size size = added->getContentSize();
    Sprite* light = spriteOf(selectedImage_);
    light->setPosition(size.center());
    added->addChild(light, 0, kLightTag);
    addChild(added, 0, kDotTag);

    const float pitch = size.width + kGap;
    // The new dot is already counted. With three dots 12 wide, pitch is 32 and x runs -32, 0, 32.
    float x = -pitch * static_cast<float>(getChildren().size() - 1) / 2;
    for (Node* dot : getChildren()) {
        dot->setPosition(x, size.height / 2);
        x += pitch;
    }
}

void PageDots::select(int index) {
    for (int i = 0; Node * dot : getChildren()) {
        // An index outside the row hides every light.
        dot->getChildByTag(kLightTag)->setVisible(i++ == index);
    }
}
