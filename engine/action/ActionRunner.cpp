/*
 * Advances running actions tick by tick. Each entry pairs a weak reference with the run number of
 * its start, so stopping or restarting an action makes the old entry stale. `beginTick` drops
 * stale entries and fixes how many are due, and `advance` then visits just those.
 */
#include "engine/action/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::start(Action& action, Node& node) {
    action.start(&node);
    // Read after the start, which raises the number.
    entries_.push_back({&action, action.run_});
}

void ActionRunner::beginTick() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.isOver(); });
    dueCount_ = entries_.size();
}

void ActionRunner::advance(float seconds) {
    // By index, since callbacks start actions.
    for (std::size_t index = 0; index < dueCount_; ++index) {
        // An earlier callback in this tick may have ended it.
        if (entries_[index].isOver()) {
            continue;
        }
        // Strong references keep both alive while callbacks run.
        const Ref<Action> action = entries_[index].action.lock();
        const Ref<Node> node = action->getTarget();
        if (node->isActive()) {
            action->advance(seconds);
            // An action restarted by its own callback has a target again, so the node keeps it.
            if (action->getTarget() == nullptr) {
                node->stopAction(action);
            }
        }
    }
}

ActionRunner& actionRunner() {
    static auto* instance = new ActionRunner;
    return *instance;
}

}  // namespace engine
