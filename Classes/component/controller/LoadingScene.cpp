/*
 * Tells `SceneManager` whether pictures are still on their way, by counting those asked for
 * against those that have arrived.
 */
#include "Classes/component/controller/LoadingScene.h"

#include "Classes/component/controller/SceneManager.h"
#include "engine/render/TextureCache.h"

using namespace engine;

bool LoadingScene::init() {
    SceneManager::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::addLoadingLayer(Node* node) {
    if (node != nullptr && node->getParent() == nullptr) {
        addChild(node);
    }
}

void LoadingScene::loadRes(const std::string& path) {
    if (requested_++ == 0) {
        SceneManager::getInstance()->resLoading();
    }
    textureCache().loadAsync(path, [self = Weak(this)](Texture* texture) {
        if (self) {
            self->loadCallback(texture);
        }
    });
}

void LoadingScene::loadCallback(Texture* /*texture*/) {
    // With three pictures requested together, the third callback makes 3 of 3 and completes the
    // loading. The texture is not looked at, so a null one counts too.
    if (++completed_ >= requested_) {
        SceneManager::getInstance()->loadingComplete();
    }
}

void LoadingScene::onEnterTransitionFinished() {
    Scene::onEnterTransitionFinished();
    // The fade draws the scene before until now, so its textures cannot go sooner.
    textureCache().purgeNextFrame();
}
