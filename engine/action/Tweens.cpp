// The actions that change one thing about a node, over time or at once.
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

// Sets the node for a progress of 0 to 1.
using Apply = std::function<void(Node&, float)>;
// Looks at the node when the action starts, to learn where it starts from.
using Prepare = std::function<Apply(Node&)>;

// Turns a progress into changes on the node by way of two functions. `prepare_` is called on each
// start and sees the node as it is then, so the same action can run again from a new place; the
// Apply that it returns serves that run.
class Tween : public Action {
public:
    bool init(float seconds, Prepare prepare, Easing easing) {
        setDuration(seconds);
        prepare_ = std::move(prepare);
        easing_ = std::move(easing);
        return true;
    }

protected:
    void onStart(Node& target) override { apply_ = std::make_shared<Apply>(prepare_(target)); }

    // A duration of zero changes nothing here, which avoids a division by zero and leaves the
    // whole change to onFinish.
    void onSeek(Node& target, float seconds) override {
        if (getDuration() > 0) {
            const float progress = seconds / getDuration();
            applyAt(target, easing_ ? easing_(progress) : progress);
        }
    }

    // Bypasses the easing, so the node lands exactly on its goal even if the curve ends on
    // something other than 1.
    void onFinish(Node& target) override { applyAt(target, 1); }

private:
    void applyAt(Node& target, float progress) const {
        // Held, since a callback may restart its own action.
        const std::shared_ptr<Apply> apply = apply_;
        (*apply)(target, progress);
    }

    Prepare prepare_;
    std::shared_ptr<Apply> apply_;
    Easing easing_;
};

// Hides and shows the node in turn, then puts back the visibility it had at the start, whether the
// action finishes or is stopped midway.
class Blink : public Action {
public:
    bool init(float seconds, int times) {
        setDuration(seconds);
        times_ = times;
        return true;
    }

protected:
    void onStart(Node& target) override { wasVisible_ = target.isVisible(); }

    void onSeek(Node& target, float seconds) override {
        // The fraction runs through one blink, hidden in its first half and shown in its second.
        // With 4 blinks in 2 seconds, 0.2 s gives 0.4, hidden, and 0.4 s gives 0.8, shown.
        const float blinks = seconds / getDuration() * static_cast<float>(times_);
        target.setVisible(blinks - std::floor(blinks) > 0.5F);
    }

    void onFinish(Node& target) override { target.setVisible(wasVisible_); }
    void onStop() override { getTarget()->setVisible(wasVisible_); }

private:
    int times_ = 0;
    bool wasVisible_ = true;
};

Action* makeTween(float seconds, Prepare prepare, Easing easing = {}) {
    return create<Tween>(seconds, std::move(prepare), std::move(easing));
}

// A tween of no length, so the call of `change` falls to onFinish. The inner function refers to
// the `change` held inside the tween's `prepare_` and must not outlive that tween.
Action* instant(std::function<void(Node&)> change) {
    return makeTween(0, [change = std::move(change)](Node&) -> Apply {
        return [&change](Node& node, float) { change(node); };
    });
}

// Exact at both ends.
float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

// Rounds to the nearest whole number, where a plain cast would cut off the fraction: halfway from
// 0 to 255 is 127.5, which gives 128.
int mixBytes(int from, int to, float t) {
    return static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), t)));
}

struct Hops {
    float height = 0;
    int count = 0;

    // Each hop is a parabola, zero at its ends and `height` in its middle. With 2 hops, t = 0.25
    // gives hop = 0.5 and the full height; t = 1 wraps to hop = 0, so the node lands without lift.
    Vec2 liftAt(float t) const {
        const float hop = std::fmod(t * static_cast<float>(count), 1.0F);
        return {0, height * 4 * hop * (1 - hop)};
    }
};

// Works out the position from the start and the goal alone, so a move made by something else
// during the run is overwritten.
Prepare travelTo(Vec2 to, Hops hops) {
    return [=](Node& start) -> Apply {
        return [=, from = start.getPosition()](Node& node, float t) {
            node.setPosition(lerp(from, to, t) + hops.liftAt(t));
        };
    };
}

Prepare travelBy(Vec2 offset, Hops hops) {
    return [=](Node& start) -> Apply {
        return [=, from = start.getPosition(), left = start.getPosition()](Node& node,
                                                                           float t) mutable {
            // Whatever else moved the node since the last step is added to the base, so relative
            // moves can run side by side. If this one left x at 50 and another made it 60, `from`
            // shifts by 10, and the end point with it.
            from += node.getPosition() - left;
            node.setPosition(from + offset * t + hops.liftAt(t));
            left = node.getPosition();
        };
    };
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Apply scaling(Vec2 from, Vec2 to) {
    return [=](Node& node, float t) {
        const Vec2 scale = lerp(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Apply turning(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(mix(from, to, t)); };
}

}  // namespace

Action* moveTo(float seconds, Vec2 position, Easing easing) {
    return makeTween(seconds, travelTo(position, {}), std::move(easing));
}

Action* moveBy(float seconds, Vec2 offset, Easing easing) {
    return makeTween(seconds, travelBy(offset, {}), std::move(easing));
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return makeTween(seconds, travelTo(position, {height, jumps}));
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return makeTween(seconds, travelBy(offset, {height, jumps}));
}

Action* scaleTo(float seconds, float scale, Easing easing) {
    return scaleTo(seconds, Vec2(scale, scale), std::move(easing));
}

Action* scaleTo(float seconds, Vec2 scale, Easing easing) {
    const auto prepare = [scale](Node& node) { return scaling(scaleOf(node), scale); };
    return makeTween(seconds, prepare, std::move(easing));
}

// The goal is taken from the scale at the start of the run, so a repeat multiplies again: factor 2
// takes 1 to 2, then 2 to 4.
Action* scaleBy(float seconds, float factor, Easing easing) {
    const auto prepare = [factor](Node& node) {
        return scaling(scaleOf(node), scaleOf(node) * factor);
    };
    return makeTween(seconds, prepare, std::move(easing));
}

Action* rotateTo(float seconds, float degrees, Easing easing) {
    const auto prepare = [degrees](Node& node) {
        // Starts from an angle that looks like the current one but lies within half a turn of the
        // goal, to go the shorter way round. From 350 to 10, the remainder of -340 is 20, so it
        // turns from -10 to 10.
        return turning(degrees - std::remainder(degrees - node.getRotation(), 360.0F), degrees);
    };
    return makeTween(seconds, prepare, std::move(easing));
}

Action* rotateBy(float seconds, float degrees, Easing easing) {
    const auto prepare = [degrees](Node& node) {
        return turning(node.getRotation(), node.getRotation() + degrees);
    };
    return makeTween(seconds, prepare, std::move(easing));
}

Action* fadeTo(float seconds, int opacity, Easing easing) {
    const auto prepare = [opacity](Node& start) -> Apply {
        return [opacity, from = start.getOpacity()](Node& node, float t) {
            node.setOpacity(mixBytes(from, opacity, t));
        };
    };
    return makeTween(seconds, prepare, std::move(easing));
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color color) {
    return makeTween(seconds, [color](Node& start) -> Apply {
        return [color, from = start.getColor()](Node& node, float t) {
            node.setColor({mixBytes(from.r, color.r, t), mixBytes(from.g, color.g, t),
                           mixBytes(from.b, color.b, t)});
        };
    });
}

Action* blink(float seconds, int times) {
    return create<Blink>(seconds, times);
}

Action* tween(float seconds, std::function<void(float)> apply, Easing easing) {
    auto prepare = [apply = std::move(apply)](Node&) -> Apply {
        return [&apply](Node&, float t) { apply(t); };
    };
    return makeTween(seconds, std::move(prepare), std::move(easing));
}

Action* delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw, so an empty one is passed over.
        if (function) {
            function();
        }
    });
}

Action* after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return moveTo(0, position);
}

Action* removeSelf() {
    return instant([](Node& node) {
        // Cleaning up now would cut off the sequence that this step is in.
        node.removeFromParent(false);
        // By the time this runs, the node may be gone or may have a new parent, and a node that is
        // in use again must keep what it is running.
        scheduler().post([removed = Weak(&node)] {
            if (removed && removed->getParent() == nullptr) {
                removed->cleanUp();
            }
        });
    });
}

}  // namespace engine::act
