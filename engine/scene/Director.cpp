/*
 * Runs each frame and moves scenes on and off the stage. `replaceScene`, `pushScene` and
 * `popScene` change only the stack; at the start of `tick`, `showNextScene` compares its top with
 * `running_` and acts on the difference. A fade takes part as a running scene of its own:
 * `beginFade` puts it on stage, and `endFade` puts its target in its place.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fade.h"

#include <algorithm>

namespace engine {

void Director::replaceScene(Scene* scene) {
    if (scene != nullptr && !stack_.empty()) {
        keepForFrame(stack_.back().get());
        stack_.pop_back();
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (check(scene != nullptr, "the scene is null")) {
        stack_.emplace_back(scene);
    }
}

void Director::popScene() {
    if (stack_.size() > 1) {
        keepForFrame(stack_.back().get());
        stack_.pop_back();
    } else {
        requestQuit();
    }
}

void Director::open(Size frameSize) {
    frameSize_ = frameSize;
    visibleSize_ = frameSize;
    frameCount_ = 0;
}

void Director::tick(float seconds) {
    ++frameCount_;
    showNextScene();
    input().deliver();

    scheduler().beginTick();
    actionRunner().beginTick();
    scheduler().runPosted();
    actionRunner().advance(seconds);
    scheduler().runTimers(seconds);

    // The reference keeps the fade alive through `endFade`, which takes it off the stack and out
    // of `running_`. Afterwards `running_` is the target, which then hears that its entrance is
    // over.
    if (const Ref<Fade> fade = dynamic_cast<Fade*>(running_.get());
        fade && fade->advance(seconds)) {
        endFade(*fade);
        running_->onEnterTransitionFinished();
    }
}

void Director::draw() {
    Renderer& output = renderer();
    output.beginFrame(visibleSize_);
    if (running_) {
        running_->visit(output, {});
    }
    output.endFrame();
}

void Director::close() {
    if (const Ref<Fade> fade = dynamic_cast<Fade*>(running_.get())) {
        endFade(*fade);
    }
    // Emptied first, so that `dismiss` finds the running scene no longer listed and cleans it up.
    // Emptied again below, because exit code may have pushed scenes.
    stack_.clear();
    if (running_) {
        running_->onExitTransitionStarted();
        dismiss(*running_);
    }
    stack_.clear();
    running_.reset();
}

void Director::showNextScene() {
    if (stack_.empty() || stack_.back() == running_) {
        return;
    }
    // Another scene has come while a fade runs, so the fade ends at once and its target becomes
    // `running_`. If that target is also the new top, it is on stage already and below only hears
    // that its entrance is over.
    if (const Ref<Fade> cutShort = dynamic_cast<Fade*>(running_.get())) {
        endFade(*cutShort);
    }
    const Ref<Scene> next = stack_.back();
    if (auto* fade = dynamic_cast<Fade*>(next.get())) {
        beginFade(*fade);
        return;
    }
    if (next != running_) {
        if (running_) {
            running_->onExitTransitionStarted();
            dismiss(*running_);
        }
        running_ = next;
        next->onEnter();
    }
    next->onEnterTransitionFinished();
}

void Director::beginFade(Fade& fade) {
    input().setInTransition(true);
    // A fade to the scene that is already running gets no source; otherwise `endFade` would
    // dismiss the very scene it leads to.
    fade.source_ = running_ == fade.target_ ? nullptr : running_;
    running_ = &fade;
    fade.onEnter();
    fade.onEnterTransitionFinished();
    if (fade.source_) {
        fade.source_->onExitTransitionStarted();
    }
    if (!fade.target_->isRunning()) {
        fade.target_->onEnter();
    }
}

// Leaves the fade's target as the running scene, and in the fade's place on the stack.
void Director::endFade(Fade& fade) {
    if (const Ref<Scene> source = std::exchange(fade.source_, nullptr)) {
        dismiss(*source);
    }
    // Before `dismiss(fade)`, which cleans up only a scene that is no longer on the stack.
    std::ranges::replace(stack_, Ref<Scene>(&fade), fade.target_);
    dismiss(fade);
    running_ = fade.target_;
    input().setInTransition(false);
}

void Director::dismiss(Scene& scene) {
    keepForFrame(&scene);
    scene.onExit();
    // With B pushed over A, A exits but is still listed, so it keeps its actions and timers. Once
    // B is popped, it is not found and is cleaned up.
    if (std::ranges::find(stack_, &scene, &Ref<Scene>::get) == stack_.end()) {
        scene.cleanUp();
    }
}

Director& director() {
    static auto* instance = new Director;
    return *instance;
}

}  // namespace engine
