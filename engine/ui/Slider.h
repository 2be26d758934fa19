// A knob that is dragged along a track. The widget is as large as the track, and can be touched
// wherever the knob can be.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Texture;

enum class SliderEvent { PercentChanged, Grabbed, Released };

class Slider : public Widget {
public:
    using ChangeCallback = std::function<void(Slider* sender, SliderEvent event)>;

    // `filled` is as large as the track, and shows to the left of the knob.
    bool init(const std::string& track, const std::string& filled, const std::string& knob);

    int getPercent() const { return percent_; }
    // Held to 0..maximum. Does not run the callback; only a finger does.
    void setPercent(int percent);
    int getMaxPercent() const { return maxPercent_; }
    void setMaxPercent(int maximum);
    void setChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

protected:
    Rect getTouchArea() const override;
    void onTouch(WidgetTouch phase, const Touch& touch) override;
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void slideTo(Vec2 worldPoint);
    void notify(SliderEvent event);

    Ref<Texture> track_;
    Ref<Texture> filled_;
    Ref<Texture> knob_;
    int percent_ = 0;
    int maxPercent_ = 100;
    ChangeCallback changeCallback_;
};

}  // namespace engine
