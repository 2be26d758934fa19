// Advances the actions that nodes run, in the order in which they were started. The nodes own
// them; see `Node::runAction`.
#pragma once

#include "engine/action/Action.h"

#include <vector>

namespace engine {

class ActionRunner {
public:
    void start(Action& action, Node& node);

    // Actions started after `beginTick` wait for the next tick.
    void beginTick();
    void advance(float seconds);

private:
    struct Entry {
        Weak<Action> action;
        unsigned run;

        bool isOver() const { return !action || action->run_ != run || !action->target_; }
    };

    std::vector<Entry> entries_;
    std::size_t dueCount_ = 0;
};

ActionRunner& actionRunner();

}  // namespace engine
