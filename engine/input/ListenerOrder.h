// The order in which listeners of any kind are asked.
#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace engine {

inline bool isAskedBefore(const Listener* first, const Listener* second) {
    const Node* firstNode = first->getNode();
    const Node* secondNode = second->getNode();
    if (firstNode != nullptr && secondNode != nullptr) {
        return secondNode->isDrawnBefore(*firstNode);
    }
    // Nodes count as priority 0, and go ahead of a fixed 0.
    return std::pair(first->getPriority(), firstNode == nullptr) <
           std::pair(second->getPriority(), secondNode == nullptr);
}

template <class T>
void forgetDead(std::vector<Weak<T>>& listeners) {
    std::erase_if(listeners,
                  [](const Weak<T>& listener) { return !listener || listener->isRemoved(); });
}

// Those that listen now. The copy is what lets handlers add and remove listeners.
template <class T>
std::vector<Ref<T>> inAskingOrder(std::vector<Weak<T>>& listeners) {
    forgetDead(listeners);
    std::vector<Ref<T>> ordered;
    for (const Weak<T>& listener : listeners) {
        if (listener->isListening()) {
            ordered.push_back(listener.lock());
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(), isAskedBefore);
    return ordered;
}

}  // namespace engine
