// Something that a node does over time. Actions are made by the functions of Actions.h.
//
// An action is a function of its own time, so that sequences, repeats and easings can drive the
// ones inside them. It serves one node at a time, and starts afresh whenever it is run again.
#pragma once

#include "engine/base/Object.h"

#include <limits>

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    // Frame times add up a little short; this much short counts as on time.
    static constexpr float kTolerance = 1e-4F;

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Null unless the action is under way.
    Node* getTarget() const { return target_; }

    // For whatever drives the action: `start`, any number of `seek`s, then `finish`, which lands
    // exactly on the end; or `stop` at any time. An easing may seek beyond either end.
    void start(Node* target);
    void seek(float seconds);
    void finish();
    void stop();
    // Moves on by one tick, and finishes when the time is up.
    virtual void advance(float seconds);

protected:
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

    // Changes whenever the action starts or stops, which one of its own callbacks may make it do.
    unsigned getRun() const { return run_; }

    virtual void onStart(Node& target);
    virtual void onSeek(Node& target, float seconds);
    // By default, a seek to the end.
    virtual void onFinish(Node& target);
    virtual void onStop();

private:
    friend class ActionRunner;

    Weak<Node> target_;
    float duration_ = 0;
    float elapsed_ = 0;
    int tag_ = -1;
    unsigned run_ = 0;
};

}  // namespace engine
