// A list of listeners that it does not own, for the main thread. A listener removes itself before
// it dies. Listeners are called in the order of their addresses, so none may rely on its turn.
#pragma once

#include <set>
#include <vector>

template <class T>
class DelegateManager {
public:
    void addDelegate(T* listener) { listeners_.insert(listener); }
    void removeDelegate(T* listener) { listeners_.erase(listener); }
    void clearDelegates() { listeners_.clear(); }

    std::vector<T*> getStoredDelegates() const { return {listeners_.begin(), listeners_.end()}; }
    void addDelegates(const std::vector<T*>& listeners) {
        listeners_.insert(listeners.begin(), listeners.end());
    }

    // A listener that is added or removed meanwhile is not called.
    template <class Operation, class... Args>
    void dispatchDelegateEvent(Operation operation, const Args&... args) {
        for (T* listener : getStoredDelegates()) {
            if (listeners_.contains(listener)) {
                (listener->*operation)(args...);
            }
        }
    }

private:
    std::set<T*> listeners_;
};
