// The button that opens the lucky wheel. It dances, under a pointing hand, while the free spin is
// ready. This edition's map does not show it.
#pragma once

#include "Classes/ui/StudioLayer.h"

class FortuneWheelUI : public StudioLayer {
public:
    static FortuneWheelUI* create() { return engine::create<FortuneWheelUI>(); }
    bool init() { return initlize(); }

    void refreshTimer();

    void onEnter() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    bool initlize();
    void startRefreshing();
};
