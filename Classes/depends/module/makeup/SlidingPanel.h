// A picture that slides in from the left or right edge of the screen, and out again. A slide
// replaces the one under way, so the panel always ends where it was last sent.
#pragma once

#include "Classes/component/helper/QMVisibleRect.h"
#include "engine/scene/Sprite.h"

class SlidingPanel : public engine::Sprite {
public:
    struct Track {
        BorderType edge;
        float middleY;  // In the design area.
        float secondsIn;
        float secondsOut;
    };
    enum class Start { In, Out };

    // Without its picture the panel is still there to carry its children.
    bool init(const std::string& picture, const Track& track, Start start);

    // Where it is or is heading.
    bool isIn() const { return isIn_; }
    void slideIn();
    void slideOut();
    // Stops any slide and puts it at once where it rests in or out.
    void setIn(bool isIn);

private:
    engine::Vec2 restPosition() const;

    Track track_{};
    bool isIn_ = false;
};
