// What the app keeps for as long as it runs: its singletons and the flags of hints that show once
// a run. The game never forgets any of it; tests do, to start each case as a new run would
// (RunStateForTests.h).
//
//     static PerRun<bool> isFirstVisit{true};
//     if (std::exchange(isFirstVisit.value, false)) { ... }
#pragma once

#include <functional>
#include <mutex>

namespace run_state {

// Held while a forgotten singleton is made again, since its constructor may reach others.
std::recursive_mutex& remakingMutex();
// Once: what forgets a singleton, given as soon as it has been made.
void rememberSingleton(std::function<void()> forget);
// Every time: what sets a per-run value back to its first.
void rememberValue(std::function<void()> reset);

}  // namespace run_state

// A value that lives as long as the run. Define it in a source file, as a static of its own.
template <class T>
struct PerRun {
    explicit PerRun(T first) : value(first) {
        run_state::rememberValue([this, first] { value = first; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T value;
};
