// The daily bonus: five days that pay more and more, claimed in order and one a day. After a missed
// day, or the fifth, it starts again. Days change at midnight, UTC.
//
// It lies inside the coin counter, so that the coins fly over it. A tap anywhere claims the day.
#pragma once

#include "Classes/ui/StudioLayer.h"

class CoinLayer;

class DailyBoundsLayer : public StudioLayer {
public:
    // Gives the open pop-up, new or not; null when there is nothing to claim today.
    static DailyBoundsLayer* showInNode(CoinLayer* coinLayer, engine::Node* node);
    static DailyBoundsLayer* create(engine::Node* node);
    bool init();

    // Runs once the pop-up has faded.
    void setCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }
    void showDailyBounds();
    void closeDailyBounds(float delay);

    // Whether today's bonus is still to be claimed.
    static bool isBoundsTime();
    // Whether a day has been missed.
    static bool isStepOverDay();
    // How many days of this round have been claimed, 0 to 4.
    static int getSavedDaily();
    static void updateDaily(int claimed);
    // Days since the epoch.
    static long todayAwayFrom();
    // Records a claim today.
    static void updateTodayAwayFrom();

    void onEnter() override;
    void onExit() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    static inline engine::Weak<DailyBoundsLayer> m_pDBLayer;

    engine::Button* dayButton(int day) const;
    void onTouchBesideButtons();
    void claimNextDay();
    void finish();

    engine::Ref<engine::Node> m_pDailyPanel;
    std::function<void()> m_closeCallback;
    bool fading_ = false;
};
