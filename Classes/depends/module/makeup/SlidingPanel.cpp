/*
 * Keeps one flag for the side the panel belongs on, from which `restPosition` works out the
 * target; `init` and `setIn` jump there, while the slides animate towards it.
 */
#include "Classes/depends/module/makeup/SlidingPanel.h"

#include "engine/action/Actions.h"

using namespace engine;

bool SlidingPanel::init(const std::string& picture, const Track& track, Start start) {
    track_ = track;
    isIn_ = start == Start::In;
    setTexture(picture);
    setAnchorPoint({track.edge == BorderType::Right ? 1 : 0, 0.5F});
    // `restPosition` reads the track, the flag and the picture's width, so all three must be set
    // first.
    setPosition(restPosition());
    setVisible(isIn_);
    return true;
}

void SlidingPanel::slideIn() {
    if (!std::exchange(isIn_, true)) {
        stopAllActions();
        setVisible(true);
        runAction(act::moveTo(track_.secondsIn, restPosition()));
    }
}

void SlidingPanel::slideOut() {
    // Sending it out twice does nothing, so a slide under way isn't restarted.
    if (std::exchange(isIn_, false)) {
        stopAllActions();
        runAction(act::sequence(act::moveTo(track_.secondsOut, restPosition()), act::hide()));
    }
}

void SlidingPanel::setIn(bool isIn) {
    isIn_ = isIn;
    stopAllActions();
    setPosition(restPosition());
    setVisible(isIn);
}

Vec2 SlidingPanel::restPosition() const {
    const float fromEdge = isIn_ ? 0 : -getContentSize().width;
    return QMVisibleRect::getPosition(fromEdge, track_.middleY, track_.edge,
                                      BorderType::DesignArea);
}
