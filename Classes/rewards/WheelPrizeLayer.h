// Shows what the lucky wheel has given until its button is touched. Coins are paid then, or as the
// scene leaves if it never is.
#pragma once

#include "Classes/ui/StudioLayer.h"

class WheelPrizeLayer : public StudioLayer {
public:
    // Without an icon, the amount is coins.
    bool init(int amount, const std::string& iconPath);

    void onExit() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    int coinsOwed_ = 0;
};
