// The map's button for the free store. A hand points at it if a video may be watched.
#pragma once

#include "Classes/ui/StudioLayer.h"

class AdsRewardUILayer : public StudioLayer {
public:
    // Null when the layout does not load.
    static AdsRewardUILayer* showInNode(engine::Node* parent);
    static AdsRewardUILayer* create(engine::Node* parent);
    bool init() { return initWithRequiredLayout("res/btn_freestore.csb"); }

    void onEnter() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;
};
