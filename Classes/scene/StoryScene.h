// A blank screen for a story told on its own, which leads to the map and ignores the back key.
// The opening story does not use it: that plays on the title screen.
#pragma once

#include "Classes/ui/StudioLayer.h"

class StoryScene : public StudioLayer {
public:
    static engine::Scene* createScene() { return sceneWithScreen(create(), "StoryScene"); }
    static StoryScene* create() { return engine::create<StoryScene>(); }
    bool init();

    void delayEnterMapScene(float seconds);
    bool onBackKeyDown() override { return true; }
};
