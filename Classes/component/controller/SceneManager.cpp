/*
 * Runs a timer from the start of a loading until its end, and at each tick tests three flags:
 * least time passed, resources loaded, ad closed. The loading screen and its scene set the last
 * two through the setters; the clock sets the first, and can force the others. Once all three
 * hold, the close callback runs or the scene changes.
 */
#include "Classes/component/controller/SceneManager.h"

#include "Classes/component/controller/LoadingScene.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kCheckTimer = "timeCheckSchedule";
constexpr float kCheckInterval = 0.25F;
constexpr float kDefaultFadeSeconds = 1;
constexpr float kWhiteFadeSeconds = 0.5F;

bool isFading() {
    const Scene* running = director().getRunningScene();
    return running != nullptr && running->isTransition();
}

// During a fade the running scene is the transition and not the `LoadingScene` inside it, so
// `pushLoaing` has to test for both.
bool isInTransitScene() {
    return dynamic_cast<LoadingScene*>(director().getRunningScene()) != nullptr;
}

}  // namespace

void SceneManager::replaceLoaing(Scene* transit, const ImageList& /*images*/) {
    director().replaceScene(transit);
    startChecks();
}

void SceneManager::pushLoaing(Scene* transit) {
    if (!isFading() && !isInTransitScene()) {
        director().pushScene(transit);
        startChecks();
    }
}

void SceneManager::replaceLoaing(Layer* screen) {
    replaceLoaing(fadeThroughWhiteTo(screen), {});
}

void SceneManager::pushLoaing(Layer* screen) {
    pushLoaing(fadeThroughWhiteTo(screen));
}

Scene* SceneManager::getLoadingScene(Layer* screen) const {
    LoadingScene* transit = LoadingScene::create();
    transit->addLoadingLayer(screen);
    return transit;
}

Scene* SceneManager::fadeThroughWhiteTo(Layer* screen) const {
    return create<Fade>(kWhiteFadeSeconds, getLoadingScene(screen), kWhite);
}

void SceneManager::startChecks() {
    // `resourcesLoaded_` is not reset here: the transit scene was created before this call and may
    // already have reported through it.
    minimumPassed_ = false;
    adShown_ = false;
    adClosed_ = false;
    startSeconds_ = wallClock().seconds();
    timers_.every(kCheckTimer, kCheckInterval,
                  [this](float seconds) { timeCheckSchedule(seconds); });
}

void SceneManager::timeCheckSchedule(float /*seconds*/) {
    const std::int64_t now = wallClock().seconds();
    // A clock that has been set back starts the wait again, rather than adding to it.
    startSeconds_ = std::min(startSeconds_, now);
    // If the start was 100 and the clock is set back to 40, the start becomes 40 and the elapsed
    // time 0. As only whole seconds count, a least time of 2 can be over after little more than
    // one real second.
    const auto elapsed = static_cast<float>(now - startSeconds_);
    if (elapsed >= minSeconds_) {
        minimumPassed_ = true;
    }
    // Once an ad has been shown neither flag is forced, and both the resources and the ad must
    // report for themselves.
    if (elapsed >= maxSeconds_ && !adShown_) {
        resourcesLoaded_ = true;
        adClosed_ = true;
    }
    checkGotoNext();
}

void SceneManager::checkGotoNext() {
    if (!minimumPassed_ || !resourcesLoaded_ || !adClosed_) {
        return;
    }
    if (closeCall_) {
        inLoading_ = false;
        // The timer is cancelled and the callback taken out of its member before the call, so that
        // a callback which starts another loading keeps the new timer, and one that sets another
        // callback keeps that.
        timers_.cancel(kCheckTimer);
        std::exchange(closeCall_, nullptr)();
        nextScene_ = nullptr;
    } else if (gotoNextScene()) {
        timers_.cancel(kCheckTimer);
    }
}

bool SceneManager::gotoNextScene() {
    if (isFading()) {
        return false;
    }
    inLoading_ = false;
    if (!isInTransitScene()) {
        logWarning("当前场景不是LoadingScene类,直接调用popScene弹出");
        popScene();
        return true;
    }
    // Each call of `getNextScene` runs the factory and builds a new scene, so the result is kept
    // rather than asked for twice.
    if (Scene* next = getNextScene()) {
        director().replaceScene(next);
    } else {
        popScene();
    }
    nextScene_ = nullptr;
    return true;
}

void SceneManager::replaceWithDefaultTransition(Scene* scene) {
    replaceWithTransition(create<Fade>(kDefaultFadeSeconds, scene));
}

void SceneManager::pushWithDefaultTransition(Scene* scene) {
    pushWithTransition(create<Fade>(kDefaultFadeSeconds, scene));
}

void SceneManager::replaceWithTransition(Scene* transition) {
    director().replaceScene(transition);
}

void SceneManager::pushWithTransition(Scene* transition) {
    director().pushScene(transition);
}

void SceneManager::popScene() {
    director().popScene();
}
