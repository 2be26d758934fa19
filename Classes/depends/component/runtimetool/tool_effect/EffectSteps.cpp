/*
 * Turns a chain of steps into calls on one tool and its three sprites. Steps that act at once
 * change the sprites directly, while timed ones hand an action to a sprite and return, so a chain
 * is over before its actions have played. What must wait for an action goes into a `Later`, which
 * gets a fresh `Steps` because the first one may be gone by then. Places to return to come from
 * the rest that the tool has saved, so `saveRest` has to precede the steps that use it.
 */
#include "Classes/depends/component/runtimetool/tool_effect/EffectSteps.h"

using namespace engine;

namespace effects {

namespace {

Vec2 pointOf(const Node& node, Vec2 share) {
    const Size size = node.getContentSize();
    return {size.width * share.x, size.height * share.y};
}

}  // namespace

bool isActive(const Tool* tool) {
    return ToolManager::getInstance()->isActive(tool);
}

// Tests the flags one by one in the order N, S, U: `N | U` is 5, so the loop visits N, skips S and
// visits U.
template <class Function>
Steps& Steps::forEach(Sprites which, Function apply) {
    for (const Sprites one : {N, S, U}) {
        if ((which & one) != 0) {
            apply(*sprite(one));
        }
    }
    return *this;
}

// Takes a single flag. A mix such as `N | S`, which is 3, matches neither test and would yield U.
Sprite* Steps::sprite(Sprites one) const {
    if (one == N) {
        return tool_->getNormalSprite();
    }
    return one == S ? tool_->getSelectSprite() : tool_->getUseSprite();
}

Vec2 Steps::restOf(Sprites one) const {
    if (one == N) {
        return tool_->getOriginDefault();
    }
    return one == S ? tool_->getOriginSelect() : tool_->getOriginUse();
}

Steps& Steps::stop() {
    tool_->stopToolAction();
    return *this;
}

Steps& Steps::lock() {
    tool_->setActionLock(true);
    return *this;
}

Steps& Steps::unlock() {
    tool_->setActionLock(false);
    return *this;
}

Steps& Steps::show(Sprites which) {
    return forEach(which, [](Sprite& each) { each.setVisible(true); });
}

Steps& Steps::hide(Sprites which) {
    return forEach(which, [](Sprite& each) { each.setVisible(false); });
}

Steps& Steps::opacity(Sprites which, int opacity) {
    return forEach(which, [opacity](Sprite& each) { each.setOpacity(opacity); });
}

Steps& Steps::place(Sprites which, Vec2 position) {
    return forEach(which, [position](Sprite& each) { each.setPosition(position); });
}

Steps& Steps::align(Sprites which, Vec2 share, Vec2 toolShare, Vec2 gap) {
    const Vec2 spot = pointOf(*tool_, toolShare) + gap;
    // A position says where the anchor lies, so the distance from the anchor to `share` is taken
    // off. Centring a 40 x 60 sprite with anchor (0, 0) on a 100 x 100 tool gives (50, 50) - (20,
    // 30) = (30, 20).
    return forEach(which, [spot, share](Sprite& each) {
        each.setPosition(spot - pointOf(each, share - each.getAnchorPoint()));
    });
}

Steps& Steps::laySelectOnUse() {
    sprite(S)->setAnchorPoint(sprite(U)->getAnchorPoint());
    return place(S, sprite(U)->getPosition());
}

Steps& Steps::saveRest() {
    tool_->saveOriginPos();
    return *this;
}

Steps& Steps::snapToFinger() {
    tool_->moveUseToTouchPos(false);
    return *this;
}

Steps& Steps::run(Sprites one, Action* action) {
    sprite(one)->runAction(action);
    return *this;
}

Steps& Steps::run(Sprites one, Action* action, Later later) {
    // The tool is held weakly, as it may be destroyed before the action ends; then the call does
    // nothing. An action that repeats for ever never reaches `later`.
    return run(one, act::sequence(action, act::call([tool = Weak(tool_), then = std::move(later)] {
                                      if (tool) {
                                          Steps steps(tool);
                                          then(steps);
                                      }
                                  })));
}

Steps& Steps::glideToFinger(float seconds) {
    tool_->glideUseToTouchPos(seconds);
    return *this;
}

// The glide and the turn start together and take equally long, so U arrives at its final angle.
Steps& Steps::follow(float seconds, float degrees) {
    return glideToFinger(seconds).run(U, act::rotateTo(seconds, degrees));
}

Steps& Steps::raiseAndSway() {
    // The target is counted from the rest, not from where S is now, so raising it twice does not
    // lift it by 40.
    return run(S, act::moveTo(0.5F, restOf(S) + Vec2(0, 20)),
               [](Steps& later) { later.run(S, sway(15, 1)); });
}

Steps& Steps::pulse(int dimmest, float seconds) {
    constexpr float kPause = 0.25F;
    return run(N, act::forever(act::sequence(act::delay(kPause), act::fadeTo(seconds, dimmest),
                                             act::delay(kPause), act::fadeIn(seconds))));
}

Action* Steps::moveToRest(Sprites one, float seconds) const {
    return act::moveTo(seconds, restOf(one));
}

Action* Steps::putBack(float moveSeconds, float turnSeconds) const {
    return act::together(moveToRest(U, moveSeconds), act::rotateTo(turnSeconds, 0));
}

// The landing point is absolute: a hop that starts while the sprite is displaced still brings it
// back to the rest of U.
Action* Steps::hop(float seconds, float height) const {
    return act::jumpTo(seconds, restOf(U), height, 2);
}

// The middle turn covers twice the angle in twice the time, which keeps the speed even. With 15
// degrees and a swing of 1 s, it leans to 15 in 1 s, to -15 in 2 s and upright in 1 s.
Action* Steps::sway(float degrees, float swing) {
    return act::forever(act::sequence(act::rotateTo(swing, degrees),
                                      act::rotateTo(2 * swing, -degrees), act::rotateTo(swing, 0)));
}

Action* Steps::shadowHop(Vec2 rest) {
    // Fading out and in takes 2 * 0.175 = 0.35 s, the length of one jump. The height of -40 makes
    // the jump go downwards.
    Action* blink = act::sequence(act::fadeOut(0.175F), act::fadeIn(0.175F));
    return act::repeat(act::together(act::jumpTo(0.35F, rest, -40, 1), blink), 2);
}

}  // namespace effects
