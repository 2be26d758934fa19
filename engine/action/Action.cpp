/*
 * Keeps an action's target, elapsed time and run number, and leaves the effect to the hooks of its
 * subclasses. Seeking, finishing and stopping do nothing without a live target.
 */
#include "engine/action/Action.h"

#include "engine/scene/Node.h"

namespace engine {

void Action::start(Node* target) {
    ++run_;
    target_ = target;
    elapsed_ = 0;
    if (target != nullptr) {
        onStart(*target);
    }
}

void Action::seek(float seconds) {
    if (const Ref<Node> target = target_.lock()) {
        elapsed_ = seconds;
        onSeek(*target, seconds);
    }
}

void Action::finish() {
    if (const Ref<Node> target = target_.lock()) {
        // The hook may start this action again. The run number then differs, and the target
        // belongs to the new run and has to stay.
        const unsigned run = run_;
        elapsed_ = duration_;
        onFinish(*target);
        if (run == run_) {
            target_.reset();
        }
    }
}

void Action::stop() {
    if (target_) {
        // Raised before the hook, so that a loop further up the stack sees that its run is over.
        ++run_;
        onStop();
        target_.reset();
    }
}

void Action::advance(float seconds) {
    // An endless duration is not reached by any finite time, so such an action only seeks.
    if (elapsed_ + seconds + kTolerance >= duration_) {
        finish();
    } else {
        seek(elapsed_ + seconds);
    }
}

void Action::onStart(Node&) {}
void Action::onSeek(Node&, float) {}
void Action::onStop() {}

void Action::onFinish(Node& target) {
    onSeek(target, duration_);
}

}  // namespace engine
