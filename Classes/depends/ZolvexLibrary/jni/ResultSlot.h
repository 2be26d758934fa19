// A callback that the game sets on the main thread and Java calls on a thread of its own.
//
// The function runs under the slot's lock, so once an assignment has returned, the old function
// is not running and never will again. It should only hand its work to the main thread
// (`engine::scheduler().post`), and must never wait for it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

template <class... Args>
class ResultSlot {
public:
    using Function = std::function<void(Args...)>;

    ResultSlot& operator=(Function function) {
        const std::scoped_lock lock(mutex_);
        function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
        return *this;
    }

    explicit operator bool() const {
        const std::scoped_lock lock(mutex_);
        return function_ != nullptr;
    }

    // Answers whether there was a function to call.
    bool call(Args... args) {
        const std::scoped_lock lock(mutex_);
        return run(function_, args...);
    }

    // The same, but leaves the slot empty.
    bool callOnce(Args... args) {
        const std::scoped_lock lock(mutex_);
        return run(std::exchange(function_, nullptr), args...);
    }

private:
    // Shares ownership, because a function may empty its own slot while it runs.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    static bool run(std::shared_ptr<Function> function, Args... args) {
        if (function) {
            (*function)(args...);
        }
        return function != nullptr;
    }

    mutable std::recursive_mutex mutex_;
    std::shared_ptr<Function> function_;
};
