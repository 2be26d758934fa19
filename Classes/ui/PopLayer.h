// A screen-sized colour that takes every touch while it is visible: the backdrop of a modal
// pop-up. Each way of hiding it ends with its removal.
#pragma once

#include "engine/scene/Layer.h"

#include <functional>

class PopLayer : public engine::ColorLayer {
public:
    using PopTouchCall = std::function<bool(PopLayer*)>;

    static PopLayer* create(engine::Color color) { return engine::create<PopLayer>(color); }
    bool init(engine::Color color);

    // Called when a touch on the layer ends; its answer is not used.
    void setPopTouchCall(PopTouchCall callback) { popTouchCall_ = std::move(callback); }

    void showWithScale(float seconds);
    void hideWithScale(float seconds);
    void showWithMove(float seconds);
    void hideWithMove(float seconds);
    // Goes from the opacity that the layer has to that of a backdrop.
    void showWithFade(float seconds);
    void hideWithFade(float seconds);

private:
    bool touchBegan() const;
    void showCentred();
    void leaveAfter(engine::Action* exit);

    engine::Size size_;
    bool mayMoveIn_ = true;
    PopTouchCall popTouchCall_;
};
