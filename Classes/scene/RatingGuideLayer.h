// The map's invitation to rate the game, for 20 coins. Closed, it stays away for the run; once
// rewarded, for good.
#pragma once

#include "Classes/component/helper/RunState.h"
#include "Classes/ui/StudioLayer.h"

class RatingGuideLayer : public StudioLayer {
public:
    static constexpr const char* kName = "RatingGuideLayer";

    // Null when it is not due.
    static RatingGuideLayer* showInNode(engine::Node* parent, int unused);
    static RatingGuideLayer* create(engine::Node* parent, int unused);
    bool init() { return initWithRequiredLayout("res/reputation.csb"); }

    void showRatingGuideLayer() { playAnimation("in"); }
    // Hears Java's rating result, on Java's thread, where the prompt itself may not be touched.
    static void showRatingReward(const engine::Weak<RatingGuideLayer>& prompt);
    void removeRatingBag();

    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    static PerRun<bool> _isClosed;

    void reward();

    bool leaving_ = false;
};
