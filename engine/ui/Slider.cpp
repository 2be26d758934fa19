/*
 * Turns a finger's place along the track into a whole number from 0 to the maximum, and draws the
 * filled part and knob from that number. Touches pass through slideTo(), which reports a change
 * just when the number differs; setting the value from code stays silent.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Touch.h"
#include "engine/render/Texture.h"
#include "engine/ui/Pictures.h"

#include <algorithm>

namespace engine {

bool Slider::init(const std::string& track, const std::string& filled, const std::string& knob) {
    track_ = loadPicture(track);
    filled_ = loadPicture(filled);
    knob_ = loadPicture(knob);
    setContentSize(sizeOf(track_));
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
}

void Slider::setMaxPercent(int maximum) {
    // At least 1, because draw() divides by it. The value is then set again to bring it under a
    // lower maximum.
    maxPercent_ = std::max(maximum, 1);
    setPercent(percent_);
}

Rect Slider::getTouchArea() const {
    const Size track = getContentSize();
    const Size knob = sizeOf(knob_);
    // The knob's centre reaches both ends of the track, so half a knob sticks out on each side. A
    // track of 200 by 10 with a knob of 40 by 30 gives 240 by 30, starting at (-20, -10).
    const Size area(track.width + knob.width, std::max(track.height, knob.height));
    return {track.center() - area.center(), area};
}

void Slider::onTouch(WidgetTouch phase, const Touch& touch) {
    if (phase == WidgetTouch::Began) {
        // Sent before slideTo(), so listeners hear of the grab before the first change.
        notify(SliderEvent::Grabbed);
    }
    if (phase == WidgetTouch::Began || phase == WidgetTouch::Moved) {
        slideTo(touch.getLocation());
    } else {
        notify(SliderEvent::Released);
    }
}

void Slider::draw(Renderer& renderer, const Affine& transform) {
    const Size size = getContentSize();
    const Color tint = getDisplayedColor();
    const float share = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    drawLeftPart(renderer, transform, track_, size, 1, tint);
    drawLeftPart(renderer, transform, filled_, size, share, tint);
    drawCentered(renderer, transform, knob_, {size.width * share, size.height / 2}, tint);
}

void Slider::slideTo(Vec2 worldPoint) {
    // The lower bound of 1 avoids dividing by zero when there is no track picture.
    const float share = toLocal(worldPoint).x / std::max(getContentSize().width, 1.0F);
    const int before = percent_;
    const float percent = std::clamp(share, 0.0F, 1.0F) * static_cast<float>(maxPercent_);
    // A quarter of the way along with a maximum of 10 is 2.5, which rounds to 3.
    setPercent(static_cast<int>(std::lround(percent)));
    if (percent_ != before) {
        notify(SliderEvent::PercentChanged);
    }
}

void Slider::notify(SliderEvent event) {
    // Runs a copy, so the callback may replace `changeCallback_` while it is running.
    if (const ChangeCallback callback = changeCallback_) {
        callback(this, event);
    }
}

}  // namespace engine
