/*
 * Finds the factory for a scene type or class name and hands it to `SceneManager`, together with a
 * transit scene that holds a new `LoadingLayer`. Both lookup tables are filled in the constructor
 * from `registeredScenes`. The target scene is not built until the loading ends and the factory is
 * called.
 */
#include "Classes/component/controller/SceneEnter.h"

#include "Classes/component/controller/LoadingLayer.h"
#include "Classes/component/controller/SceneRegistry.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/PopDialog.h"
#include "engine/base/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1;
constexpr const char* kDialogAnimation = "exit";

bool isPlayArea(SceneEnter::SceneType type) {
    using enum SceneEnter::SceneType;
    return type != None && type != Home && type != Map;
}

}  // namespace

SceneEnter::SceneEnter() {
    for (const SceneEntry& entry : registeredScenes()) {
        typesByClassName_[entry.className] = entry.type;
        // The function pointer is copied into the lambda because `entry` belongs to a temporary
        // list that is gone when the loop ends.
        factories_[entry.type] = [createScene = entry.createScene] {
            return create<Fade>(kFadeSeconds, createScene());
        };
    }
}

void SceneEnter::enterScene(SceneType type, AdsType /*adsType*/) {
    if (isPlayArea(type)) {
        ++counter_;
    }
    const SceneFactory factory = getSceneByType(type);
    if (!factory) {
        logWarning("no scene is registered for type {}", static_cast<int>(type));
        return;
    }
    PopDialog::clearDialog();

    SceneManager* manager = SceneManager::getInstance();
    Scene* transit = manager->getLoadingScene(LoadingLayer::createWithName(0));
    manager->setNextScene(factory);
    // This fade leads into the loading screen. The one out of it comes from the factory, which
    // wraps the target scene itself.
    auto* fade = create<Fade>(kFadeSeconds, transit);
    fade->addChild(NoBannerNode::create());
    manager->replaceLoaing(fade, preloads_[type]);
}

void SceneEnter::enterScene(const std::string& className, AdsType adsType) {
    const auto found = typesByClassName_.find(className);
    // With an unknown name nothing is entered and the present scene stays.
    if (check(found != typesByClassName_.end(), "className must regist in constructor!")) {
        enterScene(found->second, adsType);
    }
}

void SceneEnter::dialogEnterScene(SceneType type, Node* /*origin*/, AdsType adsType) {
    const auto enter = [this, type, adsType] { enterScene(type, adsType); };
    PopDialog::showInNode(director().getRunningScene(), kDialogAnimation, enter, nullptr, {});
}

void SceneEnter::dialogExit(Node* origin) {
    PopDialog::showInNode(director().getRunningScene(), kDialogAnimation, requestQuit, origin, {});
}

SceneFactory SceneEnter::getSceneByType(SceneType type) const {
    const auto found = factories_.find(type);
    // An empty function stands for an unregistered type, so callers must test the result before
    // calling it.
    return found != factories_.end() ? found->second : SceneFactory();
}
