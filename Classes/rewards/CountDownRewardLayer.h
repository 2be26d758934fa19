// The gift bag: a button on the map that counts down a day from its first showing, and the pop-up
// that it opens. Then the bag can be opened, once ever, for three items.
#pragma once

#include "Classes/ui/StudioLayer.h"

#include <optional>

class CountDownRewardLayer : public StudioLayer {
public:
    // Null once the bag has been opened.
    static CountDownRewardLayer* showInNode(engine::Node* parent, int unused);
    static CountDownRewardLayer* create(engine::Node* parent, int unused);
    bool init() { return initWithRequiredLayout("res/countdown.csb"); }

    void showCountDownRewardLayer() { playAnimation("btn_in"); }
    void refreshCountDownUI(float seconds);
    static std::string getTimeString(std::int64_t seconds);
    // Starts the count-down from now.
    static void updateCountDownRecord();

    // The pop-up, which lies in the running scene.
    void showCountDownRewardAnimation();
    void onCountDownBagButtonClick(engine::Widget* sender, engine::WidgetTouch type);
    void removeCountDownBag();
    static void showGetAnimation(const std::string& iconPath);

    void onEnter() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    static void showWait(const StudioLayer& view, std::string_view backing,
                         std::optional<std::int64_t> rest);
    void openBag();
    void giveItems();

    engine::Weak<StudioLayer> _bagPopUp;
    bool isPopUpClosing_ = false;
};
