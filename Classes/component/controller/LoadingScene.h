// The scene that holds the loading screen between two others. It frees the textures of the one
// before, and counts as loaded unless it is given pictures to load.
#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace engine {
class Texture;
}

class LoadingScene : public engine::Scene {
public:
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    bool init();

    // A node that has a parent already is left there.
    void addLoadingLayer(engine::Node* node);
    // Loads a picture in the background; the loading is not complete until all have arrived.
    void loadRes(const std::string& path);
    void loadCallback(engine::Texture* texture);

    void onEnterTransitionFinished() override;

private:
    int requested_ = 0;
    int completed_ = 0;
};
