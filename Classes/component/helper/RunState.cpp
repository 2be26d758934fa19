#include "Classes/component/helper/RunState.h"

#include "Classes/component/helper/RunStateForTests.h"

#include <utility>
#include <vector>

namespace {

struct Remembered {
    std::mutex mutex;
    // The oldest first.
    std::vector<std::function<void()>> singletons;
    std::vector<std::function<void()>> values;
};

// Never destroyed: singletons may still be made while the process exits.
Remembered& remembered() {
    static auto* const all = new Remembered;
    return *all;
}

// A destructor may reach a singleton that has already been forgotten, and so make it again: that
// one is forgotten in turn.
bool forgetNewestSingleton() {
    std::function<void()> forget;
    {
        const std::scoped_lock lock(remembered().mutex);
        if (remembered().singletons.empty()) {
            return false;
        }
        forget = std::move(remembered().singletons.back());
        remembered().singletons.pop_back();
    }
    forget();
    return true;
}

}  // namespace

namespace run_state {

std::recursive_mutex& remakingMutex() {
    static auto* const mutex = new std::recursive_mutex;
    return *mutex;
}

void rememberSingleton(std::function<void()> forget) {
    const std::scoped_lock lock(remembered().mutex);
    remembered().singletons.push_back(std::move(forget));
}

void rememberValue(std::function<void()> reset) {
    const std::scoped_lock lock(remembered().mutex);
    remembered().values.push_back(std::move(reset));
}

}  // namespace run_state

void forgetRunForTests() {
    while (forgetNewestSingleton()) {
    }
    std::vector<std::function<void()>> values;
    {
        const std::scoped_lock lock(remembered().mutex);
        values = remembered().values;
    }
    for (const std::function<void()>& reset : values) {
        reset();
    }
}
