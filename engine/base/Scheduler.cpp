/*
 * Runs posted functions and keyed timers, tick by tick. A Timer is shared between the `Timers`
 * that started it and the scheduler's own list, which sets the firing order. Ending one takes it
 * from the first and nulls its `home`; the scheduler's entry stays until `beginTick` sweeps it
 * out. `beginTick` has to come before `runTimers`, because it also fixes how many entries that may
 * visit.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Object.h"

#include <algorithm>
#include <mutex>

namespace engine {

struct Timer {
    // Null once the timer is over.
    Timers* home;
    std::string key;
    float period = 0;
    bool repeats = false;
    // Shared, so that a callback survives being replaced or cancelled while it runs.
    std::shared_ptr<Timers::Tick> callback{};
    double towardsNext = 0;
    double sinceFired = 0;
};

namespace {

// Frame times add up a little short; this much short counts as on time.
constexpr double kTolerance = 1e-5;

std::mutex postingMutex;

// Leaves the scheduler's entry where it is, so a callback can cancel timers without shifting the
// indexes that `runTimers` counts through.
void retire(Timer& timer) {
    timer.home = nullptr;
    timer.callback.reset();
}

auto findKey(auto& timers, std::string_view key) {
    return std::ranges::find_if(timers, [key](const auto& timer) { return timer->key == key; });
}

}  // namespace

Timers::~Timers() {
    cancelAll();
}

void Timers::every(const std::string& key, float interval, Tick callback) {
    start(key, interval, true, std::move(callback));
}

void Timers::once(const std::string& key, float delay, std::function<void()> callback) {
    start(key, delay, false, [callback = std::move(callback)](float) {
        if (callback) {
            callback();
        }
    });
}

void Timers::start(const std::string& key, float period, bool repeats, Tick callback) {
    if (!isPending(key)) {
        timers_.push_back(std::make_shared<Timer>(Timer{this, key}));
        scheduler().timers_.push_back(timers_.back());
    }
    Timer& timer = **findKey(timers_, key);
    timer.period = period;
    timer.repeats = repeats;
    timer.callback = std::make_shared<Tick>(std::move(callback));
}

void Timers::cancel(std::string_view key) {
    if (const auto found = findKey(timers_, key); found != timers_.end()) {
        const std::shared_ptr<Timer> timer = std::move(*found);
        timers_.erase(found);
        retire(*timer);
    }
}

void Timers::cancelAll() {
    // The list is emptied first: dropping a callback destroys what it captured, and a destructor
    // there may come back to this `Timers`.
    for (const auto& timer : std::exchange(timers_, {})) {
        retire(*timer);
    }
}

bool Timers::isPending(std::string_view key) const {
    return findKey(timers_, key) != timers_.end();
}

void Scheduler::post(std::function<void()> function) {
    const std::scoped_lock lock(postingMutex);
    posted_.push_back(std::move(function));
}

void Scheduler::beginTick() {
    std::erase_if(timers_, [](const auto& timer) { return timer->home == nullptr; });
    dueCount_ = timers_.size();
}

void Scheduler::runPosted() {
    std::unique_lock lock(postingMutex);
    // Taken under the lock but run without it, so a function may post again; what it posts waits
    // for the next call.
    const auto due = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& function : due) {
        if (function) {
            function();
        }
    }
}

void Scheduler::dropPosted() {
    std::unique_lock lock(postingMutex);
    const auto dropped = std::exchange(posted_, {});
    lock.unlock();
}

void Scheduler::runTimers(float seconds) {
    // By index, since callbacks add timers.
    for (std::size_t index = 0; index < dueCount_; ++index) {
        advance(*timers_[index], seconds);
    }
}

void Scheduler::advance(Timer& timer, float seconds) {
    // A paused timer gains no time and later goes on from where it stood.
    if (timer.home == nullptr || timer.home->paused_) {
        return;
    }
    timer.towardsNext += seconds;
    timer.sinceFired += seconds;
    if (timer.towardsNext + kTolerance < timer.period) {
        return;
    }
    // A late timer keeps its beat, but does not make up for beats that it has missed.
    timer.towardsNext -= timer.period;
    // With a period of 1, reaching 1.25 leaves 0.25 towards the next beat; reaching 2.5 leaves
    // 1.5, more than a whole beat, and counting restarts at 0.
    if (timer.towardsNext >= timer.period) {
        timer.towardsNext = 0;
    }
    // Owner and callback are copied before `cancel`, which nulls `home` and drops the timer's
    // callback.
    const Ref<Object> owner = timer.home->owner_;
    const std::shared_ptr<Timers::Tick> callback = timer.callback;
    // Cancelled before the call, so that the callback can start the same key afresh.
    if (!timer.repeats) {
        timer.home->cancel(timer.key);
    }
    const auto waited = static_cast<float>(std::exchange(timer.sinceFired, 0));
    if (*callback) {
        (*callback)(waited);
    }
}

Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

}  // namespace engine
