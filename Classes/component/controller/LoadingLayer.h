// The pink loading screen. It asks for an interstitial, except right after a doubling video.
#pragma once

#include "Classes/component/controller/LoadingLayerBase.h"

class StudioLayer;

class LoadingLayer : public LoadingLayerBase {
public:
    // There is one look, whatever the number.
    static LoadingLayer* createWithName(int name) { return engine::create<LoadingLayer>(name); }
    bool init(int name) { return initWithName(name); }
    bool initWithName(int name);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    engine::Weak<StudioLayer> animation_;
};
