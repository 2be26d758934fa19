// The lucky wheel: a free spin a day, and more for 30 coins each. It gives coins or a locked item.
// However the wheel is left in mid-spin, the prize is still given.
#pragma once

#include "Classes/ui/StudioLayer.h"

#include <optional>

class FortuneWheel : public StudioLayer {
public:
    // When the free spin was last used, as `storedTime` reads it.
    static constexpr const char* kLastFreeSpinKey = "key_timer";

    // Opens it on the running scene. The callback, if any, runs as each spin starts.
    static void show(std::function<void()> onSpinStart);
    bool init(std::function<void()> onSpinStart);

    static std::string getTimeString(std::int64_t seconds);
    void refreshTimer();
    // Uses the free spin up.
    void updateCountDownRecord();
    void startWheel();
    // Gives the prize of a sector, 0 to 5.
    static void showRewardPopup(int sector);
    // Without an icon, the amount is coins.
    static void showGetAnimation(int amount, const std::string& iconPath);
    void dismiss();
    // A watched video earns a spin.
    void onRewardedAdsCallback(const std::string& name, int value, bool skipped);

    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    enum class Phase { Opening, Open, Closing };

    bool initlize();
    void enableButton(std::string_view name, bool enabled) const;
    void startRefreshing();
    void spinIfAffordable();
    void finishSpin();

    engine::Ref<engine::Node> _wheelNode;
    engine::Ref<engine::Node> price_;
    std::function<void()> _spinStartCallback;
    Phase phase_ = Phase::Opening;
    // Where the spin under way will stop.
    std::optional<int> winningSector_;
};
