/*
 * Sets the "Story" event mark before the common set-up runs, and enters the map after a given
 * number of seconds.
 */
#include "Classes/scene/StoryScene.h"

#include "Classes/component/controller/SceneEnter.h"
#include "engine/action/Actions.h"

using namespace engine;

bool StoryScene::init() {
    setEventMark("Story");
    return CFLayer::init();
}

void StoryScene::delayEnterMapScene(float seconds) {
    runAction(act::after(
        seconds, [] { SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map); }));
}
