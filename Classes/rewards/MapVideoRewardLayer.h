// The map's video gift: a pop-up that pays 10 coins at a tap on any of its buttons. At most one is
// open at a time. This edition's map does not bring it up.
#pragma once

#include "Classes/ui/StudioLayer.h"

class MapVideoRewardLayer : public StudioLayer {
public:
    // Gives the open pop-up, new or not; null when the layout does not load.
    static MapVideoRewardLayer* showInNode(engine::Node* parent, std::function<void()> onClose);
    static MapVideoRewardLayer* create(engine::Node* parent, std::function<void()> onClose);
    bool init(std::function<void()> onClose);

    void showMapVideoRewardLayer();
    // Calls the opener back at once; the pop-up goes in the next frame.
    void closeMapVideoRewardLayer();

    void onExit() override;
    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    static inline engine::Weak<MapVideoRewardLayer> m_pMapVideoRewardLayer;

    std::function<void()> m_closeCallback;
    engine::Ref<engine::Node> m_pGotNode;
    bool closing_ = false;
};
