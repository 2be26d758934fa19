// The director keeps the stack of scenes, knows the size of the world, and runs each frame.
//
//     director().replaceScene(create<Fade>(1.0F, nextScene));
//
// Every change of scene takes effect at the next frame.
#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>
#include <vector>

namespace engine {

class Fade;

class Director {
public:
    // During a fade this is the fade; null before the first frame.
    Scene* getRunningScene() const { return running_; }
    // Also shows the first scene.
    void replaceScene(Scene* scene);
    // The scene below leaves the stage, but keeps its actions and timers for its return.
    void pushScene(Scene* scene);
    // Popping the last scene quits.
    void popScene();

    // The drawing surface in pixels.
    Size getFrameSize() const { return frameSize_; }
    // The world in points, from (0, 0); it is stretched over the whole surface.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleCenter() const { return visibleSize_.center(); }
    void setDesignSize(Size size) { visibleSize_ = size; }

    int getFramesPerSecond() const { return framesPerSecond_; }
    void setFramesPerSecond(int frames) { framesPerSecond_ = frames; }
    std::uint64_t getFrameCount() const { return frameCount_; }

    // For the platform: start-up, the two halves of a frame, and shut-down.
    void open(Size frameSize);
    void tick(float seconds);
    void draw();
    void close();

private:
    void showNextScene();
    void beginFade(Fade& fade);
    void endFade(Fade& fade);
    void dismiss(Scene& scene);

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Size frameSize_;
    Size visibleSize_;
    int framesPerSecond_ = 60;
    std::uint64_t frameCount_ = 0;
};

Director& director();

}  // namespace engine
