// The settings pop-up: music and effects on or off, one volume for both, and the app's version.
#pragma once

#include "Classes/ui/StudioLayer.h"

class SettingLayer : public StudioLayer {
public:
    // Kept for the opener's sake; the pop-up has nothing to report, and never calls it.
    using DismissCallback = std::function<void(const std::string&)>;

    static SettingLayer* showInNode(engine::Node* parent, DismissCallback onDismiss = {});
    static SettingLayer* create();
    bool init();

    void updateUI();
    // This edition has no customer-service page.
    void kefuCSB() {}

    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckBoxEvent type) override;
    void onEnter() override;
    void onExitTransitionStarted() override;
    void onExit() override;

private:
    void initVolumeSlider();

    DismissCallback onDismiss_;
};
