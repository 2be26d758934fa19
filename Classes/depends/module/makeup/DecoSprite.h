// A loose piece of decoration. One finger picks it up and drags it; a second, anywhere on the
// screen, pinches and turns it about the first. Only one piece is held at a time.
//
//     auto* cherry = DecoSprite::create("cherry.png");
//     cherry->setTouchEnable(true);
//     cherry->setactiveRect(cake);
//     cherry->outsideCallback = [](DecoSprite* piece) { piece->removeFromParent(); };
#pragma once

#include "engine/input/Listener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <vector>

class DecoSprite : public engine::Sprite {
public:
    using Callback = std::function<void(DecoSprite*)>;

    // Null when the picture cannot be loaded.
    static DecoSprite* create(const std::string& path);
    bool init(const std::string& path);
    ~DecoSprite() override;

    // The limits of a pinch.
    float getMinScale() const { return minScale_; }
    void setMinScale(float scale) { minScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    // In the world: what the piece has to touch when it is dropped.
    void setactiveRect(const engine::Rect& rect) { activeRect_ = rect; }

    void setTouchEnable(bool enabled);
    bool touchBegan(engine::Touch& touch);
    void touchMoved(engine::Touch& touch);
    void touchEnded(engine::Touch& touch);
    void touchcancel(engine::Touch& touch) { letGo(touch); }

    // Moves the anchor under a world point, leaving the piece where it is.
    void achorMagic(engine::Vec2 point);
    // In the world, allowing for scale but not for rotation.
    engine::Rect getViewRect() const;

    Callback outsideCallback;  // It has been dropped clear of the active rectangle.
    Callback touchedCallback;  // It has been picked up.

private:
    // How things stood when the second finger came down.
    struct Pinch {
        float distance = 0;
        float radians = 0;
        float scale = 0;
        float rotation = 0;
    };

    void initData(const std::string& path);
    engine::Rect getBoxInWorld() const;
    engine::Vec2 getFingerSpan() const;
    void pickUp(engine::Touch& touch);
    void startPinch();
    void followPinch();
    // Answers whether that was the last finger.
    bool letGo(const engine::Touch& touch);
    void letGoOfAll();

    float minScale_ = 0.3F;
    float maxScale_ = 1.2F;
    engine::Weak<engine::Listener> touchListener_;
    std::vector<engine::Ref<engine::Touch>> touches_;
    Pinch pinch_;
    engine::Ref<engine::Sprite> selectSprite_;
    engine::Rect activeRect_;
};
