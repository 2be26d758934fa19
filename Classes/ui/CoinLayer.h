// The coin counter, and the way in which earned coins reach the balance. Coins are drawn as stars.
//
//     if (CoinLayer* counter = CoinLayer::inRunningScene()) {
//         counter->addCoinWithAction(10, giftPosition, false);
//     }
//
// Points are in the world: the counter lies at the origin, unscaled.
#pragma once

#include "Classes/ui/StudioLayer.h"

#include <map>

class CoinLayer : public StudioLayer {
public:
    // Null when the layout does not load.
    static CoinLayer* create(const std::string& layoutPath);
    bool init(const std::string& layoutPath);
    // Null when the scene has none.
    static CoinLayer* inRunningScene();

    // Flies a star to the counter and, unless `alreadyCounted`, adds the amount as it lands a
    // second later, or sooner if the counter leaves the stage or the app the foreground.
    void addCoinWithAction(int amount, engine::Vec2 from, bool alreadyCounted);
    // Shows the present balance, with a twinkle.
    void updateUI();

    // Floats a signed amount.
    void showText(int amount, engine::Vec2 at);
    // Floats "tap again to buy", or "collect more stars" when the balance is below the price.
    void showConfirmText(int price, engine::Vec2 at);
    // From the moment either floats until one has drifted away.
    bool isShowingConfirmText() const { return showingText_; }
    // The counter floats no pictures.
    bool isShowingConfirmImage() const { return false; }

    void show();
    // The counter stays in view.
    void hide() {}
    void uiClick(engine::Widget* sender, engine::WidgetTouch type);

    void onExit() override;

private:
    struct FloatingStyle;

    void showBalance();
    void land(int flight);
    void creditFlights();
    void floatText(const std::string& words, engine::Vec2 at, const FloatingStyle& style);

    engine::Vec2 starTarget_;
    bool showingText_ = false;
    // What each flight under way has yet to add.
    std::map<int, int> owed_;
    int lastFlight_ = 0;
};
