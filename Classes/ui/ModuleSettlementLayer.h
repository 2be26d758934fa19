// The pop-up that ends a play area. It pays 5 to 10 coins, or twice that after a video, and then
// runs the area's callback. At most one is open at a time.
//
// It takes the reward broker's listener list over: the area below hears of no more videos.
#pragma once

#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"
#include "Classes/ui/StudioLayer.h"

class ModuleSettlementLayer : public StudioLayer, public ZVRewardAdsDelegate {
public:
    // Gives the open pop-up, new or not; null when the layout does not load.
    static ModuleSettlementLayer* showInNode(engine::Node* parent, std::function<void()> onFinish);
    static ModuleSettlementLayer* create(engine::Node* parent, std::function<void()> onFinish);
    bool init(engine::Node* parent, std::function<void()> onFinish);
    ~ModuleSettlementLayer() override;

    void showModuleSettlementLayer();
    // Shows the buttons that fit: with a video on offer, or without.
    void updateUI();
    // Takes the coins, or after the video waits for a tap to take them doubled.
    void closeModuleSettlementLayer(bool doubled);
    // Pays and closes, once.
    void getCoin(bool doubled);
    void onResultNodeClicked(engine::Widget* sender, engine::WidgetTouch type);

    void onEnter() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;
    void onRewardAdsStateChanged() override { updateUI(); }
    void onRewardAdsPlayed(const std::string& name, RewardCode code, bool skipped,
                           const std::string& rewardName, int rewardIndex, int amount) override;

private:
    static inline engine::Weak<ModuleSettlementLayer> m_pModuleSettlementLayer;

    bool offersDouble() const;
    void finish();

    int amount_ = 0;
    std::function<void()> onFinish_;
    bool doubled_ = false;
    bool paid_ = false;
};
