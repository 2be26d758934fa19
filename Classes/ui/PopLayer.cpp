/*
 * A colour layer of the visible size that swallows touches while it is visible, and comes and goes
 * by scaling, sliding or fading. The show methods place it before they start their action; the
 * hide methods share leaveAfter, which hides and then removes it.
 */
#include "Classes/ui/PopLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kBackdropOpacity = 160;

}  // namespace

bool PopLayer::init(Color color) {
    size_ = director().getVisibleSize();
    if (!ColorLayer::init(color, size_)) {
        return false;
    }
    setAnchorIgnoredForPosition(false);
    showCentred();

    const auto ended = [this](Touch&) {
        // Called through a copy, so the function stays whole even if it replaces popTouchCall_.
        if (const PopTouchCall callback = popTouchCall_) {
            callback(this);
        }
    };
    input().addTouchListener(
        this, {.began = [this](Touch&) { return touchBegan(); }, .ended = ended, .swallows = true});
    return true;
}

bool PopLayer::touchBegan() const {
    logInfo(".......................popLayer touch began.......................");
    // False while hidden, which leaves the touch to the listeners below.
    return isVisible();
}

void PopLayer::showCentred() {
    setAnchorPoint(kAnchorCenter);
    setPosition(size_.center());
    setVisible(true);
}

void PopLayer::leaveAfter(Action* exit) {
    runAction(act::sequence(exit, act::hide(), act::removeSelf()));
}

void PopLayer::showWithScale(float seconds) {
    showCentred();
    setScale(0);
    runAction(act::scaleTo(seconds, 1));
}

void PopLayer::hideWithScale(float seconds) {
    leaveAfter(act::scaleTo(seconds, 0));
}

void PopLayer::showWithMove(float seconds) {
    // Taken here and given back only by hideWithMove, so a repeated call does not slide the layer
    // up twice.
    if (!std::exchange(mayMoveIn_, false)) {
        return;
    }
    // Hung by its top left corner from the origin, the layer lies just below the view; moving up
    // by its own height fills it.
    setAnchorPoint({0, 1});
    setPosition(0, 0);
    setVisible(true);
    runAction(act::moveBy(seconds, {0, size_.height}));
}

void PopLayer::hideWithMove(float seconds) {
    // The flag is set before leaveAfter goes on to remove the layer.
    leaveAfter(act::sequence(act::moveBy(seconds, {0, -size_.height}),
                             act::call([this] { mayMoveIn_ = true; })));
}

void PopLayer::showWithFade(float seconds) {
    showCentred();
    // Fades from the present opacity to the backdrop's, whatever alpha the colour given to init
    // had.
    runAction(act::fadeTo(seconds, kBackdropOpacity));
}

void PopLayer::hideWithFade(float seconds) {
    leaveAfter(act::fadeOut(seconds));
}
