/*
 * Adds a looping animation to the plain loading screen for as long as it is on stage: loaded
 * hidden on entering, started once the transition has finished, and removed on exit.
 */
#include "Classes/component/controller/LoadingLayer.h"

#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/StudioLayer.h"

using namespace engine;

namespace {

constexpr Color kPink{255, 208, 234};

}  // namespace

bool LoadingLayer::initWithName(int /*name*/) {
    if (!LoadingLayerBase::init()) {
        return false;
    }
    setName("LoadingLayer");
    addChild(engine::create<ColorLayer>(kPink));
    addChild(NoBannerNode::create());
    return true;
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    // The reference is weak and the child list owns the animation, so the later methods test it
    // before use.
    animation_ = StudioLayer::createWithCSB("res/loading.csb");
    if (animation_) {
        animation_->setVisible(false);
        addChild(animation_);
    }
    GameData* game = GameData::getInstance();
    if (!game->getGetModuleDouble()) {
        QMAdsManager::getInstance()->showFullAds("task");
    }
    // Cleared on each entry, so a set flag holds back one interstitial; the entry after that asks
    // again unless the flag has been set anew.
    game->setGetModuleDouble(false);
}

void LoadingLayer::onEnterTransitionFinished() {
    LoadingLayerBase::onEnterTransitionFinished();
    if (animation_) {
        animation_->setVisible(true);
        animation_->playAnimation("loading_standby", true);
    }
}

// This layer outlives its scene; the animation's textures should not.
void LoadingLayer::onExit() {
    if (animation_) {
        animation_->removeFromParent();
    }
    LoadingLayerBase::onExit();
}
