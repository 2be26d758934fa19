// An invisible marker: while one is on stage, the banner ad is hidden.
#pragma once

#include "engine/scene/Node.h"

class NoBannerNode : public engine::Node {
public:
    // How many markers are on stage.
    static inline int _iBannerCount = 0;

    static NoBannerNode* create() { return engine::create<NoBannerNode>(); }

    void onEnter() override;
    void onExit() override;

private:
    static void updateBannerVisibility();
};
