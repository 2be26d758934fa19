#include "Classes/scene/DefaultScene.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/ui/CFLayer.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 2;
constexpr float kHoldSeconds = 0.75F;

constexpr Vec2 kSecondLogoOffset{0, -250};
constexpr float kSecondLogoDelay = 1;
constexpr float kSecondLogoHoldSeconds = 2;

}  // namespace

Scene* DefaultScene::sceneWithDelegate(Delegate delegate) {
    return sceneWithScreen(createWithDelegate(std::move(delegate)), "DefaultScene");
}

DefaultScene* DefaultScene::createWithDelegate(Delegate delegate) {
    return create<DefaultScene>(std::move(delegate));
}

bool DefaultScene::initWithDelegate(Delegate delegate) {
    setDelegate(std::move(delegate));
    addChild(create<ColorLayer>(kWhite));
    addUnseenLogo("logo_cn.png", {})
        ->runAction(act::sequence(act::fadeIn(kFadeSeconds),
                                  act::after(kHoldSeconds, [this] { finish(); })));
    return true;
}

DefaultScene::~DefaultScene() {
    textureCache().purgeNextFrame();
}

void DefaultScene::gifLastFrameCallBack(Node* gif) {
    QMAudioUtil::getInstance()->stopBackGroundMusic();
    const auto jingle = [] {
        QMAudioUtil::getInstance()->playEffect("sound/default/titlesound.mp3");
    };
    const auto leave = [this, animatedLogo = Weak(gif)] {
        finish();
        if (animatedLogo) {
            animatedLogo->removeFromParent();
        }
    };
    addUnseenLogo("okaro_logo.png", kSecondLogoOffset)
        ->runAction(act::sequence(act::after(kSecondLogoDelay, jingle), act::fadeIn(kFadeSeconds),
                                  act::after(kSecondLogoHoldSeconds, leave)));
}

// A picture that does not load leaves the sprite empty, and the splash still ends.
Node* DefaultScene::addUnseenLogo(const std::string& file, Vec2 offset) {
    auto* logo = create<Sprite>();
    logo->setTexture("bg/default/" + file);
    logo->setOpacity(0);
    logo->setPosition(director().getVisibleCenter() + offset);
    addChild(logo);
    return logo;
}

void DefaultScene::finish() const {
    if (delegate_) {
        delegate_();
    }
}
