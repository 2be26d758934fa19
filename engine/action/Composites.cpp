// The actions that drive other actions. Any step may run a callback that stops or restarts the
// whole, so each loop looks at its run number before it goes on.
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine::act {
namespace {

// Strong references keep the actions alive after the release pool lets go of them.
std::vector<Ref<Action>> withoutNulls(const std::vector<Action*>& actions) {
    std::vector<Ref<Action>> kept(actions.begin(), actions.end());
    std::erase(kept, nullptr);
    return kept;
}

// Seeks, or finishes if that time is the end; true when it has finished.
bool driveTo(Action& action, float seconds) {
    // A step of 0.5 seconds finishes at 0.49995, which is within the tolerance, and a step of no
    // length finishes at once.
    if (seconds + Action::kTolerance < action.getDuration()) {
        action.seek(seconds);
        return false;
    }
    action.finish();
    return true;
}

// Plays a list of steps in turn, a number of times over.
class Sequence : public Action {
public:
    static constexpr int kForever = -1;

    bool init(const std::vector<Action*>& steps, int passes) {
        steps_ = withoutNulls(steps);
        // Without steps there are no passes, not even for an endless sequence, so `onSeek` cannot
        // index the empty list.
        passes_ = steps_.empty() ? 0 : passes;
        for (const Action* step : steps_) {
            passSeconds_ += step->getDuration();
        }
        if (passes_ != 0) {
            // Three passes of 0.5 seconds last 1.5. A single endless step makes the whole endless
            // too.
            setDuration(passes_ == kForever ? kEndless
                                            : passSeconds_ * static_cast<float>(passes_));
        }
        return true;
    }

protected:
    // Only rewinds. Each step is started when a seek first reaches it, and so begins from the
    // state in which the steps before it left the node.
    void onStart(Node&) override {
        pass_ = 0;
        index_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void onSeek(Node& target, float seconds) override {
        const unsigned run = getRun();
        // One seek may pass several steps. With steps of 0.5, 0 and 1 seconds, a first seek to 0.6
        // finishes the first two, then starts the third and seeks it to 0.1.
        while (pass_ != passes_) {
            Action& step = *steps_[index_];
            // Marked before the step starts, so that a stop from within that start reaches the
            // step as well.
            if (!std::exchange(stepStarted_, true)) {
                step.start(&target);
            }
            // The run number is compared after the step has been driven. If a callback stopped or
            // restarted the whole, the counters belong to another run, and moving on would skip a
            // step of it.
            if (!driveTo(step, seconds - static_cast<float>(stepStart_)) || run != getRun()) {
                return;
            }
            moveOn();
            // An endless round of instant steps goes round once a tick.
            if (index_ == 0 && passes_ == kForever && passSeconds_ < kTolerance) {
                return;
            }
        }
    }

    void onFinish(Node& target) override {
        // At infinite time each remaining step counts as past its end, so all of them finish in
        // order, instant ones included. An endless sequence is left out because its loop might not
        // come to an end.
        if (getDuration() != kEndless) {
            onSeek(target, kEndless);
        }
    }

    void onStop() override {
        // Earlier steps have finished and later ones have not begun, so at most one needs
        // stopping.
        if (stepStarted_) {
            steps_[index_]->stop();
        }
    }

private:
    void moveOn() {
        // Adds the step's own length and not the time of the tick, so lateness carries over: if a
        // 0.5 second step finishes at 0.51, the next one is first sought at 0.01.
        stepStart_ += steps_[index_]->getDuration();
        stepStarted_ = false;
        if (++index_ == steps_.size()) {
            index_ = 0;
            ++pass_;
        }
    }

    std::vector<Ref<Action>> steps_;
    float passSeconds_ = 0;
    int passes_ = 1;
    int pass_ = 0;
    std::size_t index_ = 0;
    // A double, because the sum grows with every pass of an endless sequence and a float would
    // lose the small steps sooner.
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

// Runs its parts side by side on one node. It needs no finish of its own: the default seek to the
// end covers the longest part, and so finishes the others too.
class Together : public Action {
public:
    bool init(const std::vector<Action*>& parts) {
        parts_ = withoutNulls(parts);
        for (const Action* part : parts_) {
            // Parts of 0.2 and 0.5 seconds give 0.5, and one endless part makes the whole endless.
            setDuration(std::max(getDuration(), part->getDuration()));
        }
        return true;
    }

protected:
    void onStart(Node& target) override {
        for (Action* part : parts_) {
            part->start(&target);
        }
    }

    // A part that has finished has no target any more, and ignores what follows.
    void onSeek(Node&, float seconds) override {
        const unsigned run = getRun();
        for (std::size_t index = 0; index < parts_.size() && run == getRun(); ++index) {
            driveTo(*parts_[index], seconds);
        }
    }

    void onStop() override {
        for (Action* part : parts_) {
            part->stop();
        }
    }

private:
    std::vector<Ref<Action>> parts_;
};

// Passes everything on to one inner action.
class Wrapper : public Action {
public:
    bool init(Action* inner) {
        inner_ = inner;
        setDuration(inner != nullptr ? inner->getDuration() : 0);
        // A null inner action is refused, since the hooks below use it unchecked.
        return inner != nullptr;
    }

protected:
    Action& inner() const { return *inner_; }

    void onStart(Node& target) override { inner_->start(&target); }
    void onSeek(Node&, float seconds) override { inner_->seek(seconds); }
    // Goes past any easing, so that an eased action also lands exactly on its end.
    void onFinish(Node&) override { inner_->finish(); }
    void onStop() override { inner_->stop(); }

private:
    Ref<Action> inner_;
};

class Eased : public Wrapper {
public:
    bool init(Action* action, Easing easing) {
        easing_ = std::move(easing);
        return Wrapper::init(action);
    }

protected:
    void onSeek(Node&, float seconds) override {
        const float duration = getDuration();
        // Progress needs a finite length above zero to divide by; otherwise the time passes
        // through unbent.
        const bool bends = easing_ && duration > 0 && duration != kEndless;
        // With a squaring easing over 2 seconds, a seek to 1 has progress 0.5, bent to 0.25, and
        // seeks the inner action to 0.5.
        inner().seek(bends ? easing_(seconds / duration) * duration : seconds);
    }

private:
    Easing easing_;
};

class OnAnother : public Wrapper {
public:
    bool init(Node* other, Action* action) {
        other_ = other;
        return Wrapper::init(action);
    }

protected:
    // The node that runs the wrapper is ignored. If the other one is gone, the inner action starts
    // without a target and ignores what follows, while the wrapper still takes its full time.
    void onStart(Node&) override { inner().start(other_); }

private:
    Weak<Node> other_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return create<Sequence>(steps, 1);
}

Action* together(const std::vector<Action*>& parts) {
    return create<Together>(parts);
}

Action* repeat(Action* action, int times) {
    // A negative count has to become 0 here, because -1 would mean endless.
    return create<Sequence>(std::vector{action}, std::max(times, 0));
}

Action* forever(Action* action) {
    return create<Sequence>(std::vector{action}, Sequence::kForever);
}

Action* eased(Action* action, Easing easing) {
    return create<Eased>(action, std::move(easing));
}

Action* on(Node* target, Action* action) {
    return create<OnAnother>(target, action);
}

}  // namespace engine::act
