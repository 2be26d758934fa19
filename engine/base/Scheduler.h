// Timers and work posted from other threads.
//
// A node has timers of its own (`Node::schedule`). Any other class keeps a `Timers` member, whose
// timers die with it:
//
//     timers_.once("voice", 1.5F, [this] { speaking_ = false; });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
struct Timer;

class Timers {
public:
    // Given the seconds since the timer last fired, or was started.
    using Tick = std::function<void(float)>;

    // `owner`, if any, is kept alive while one of its timers fires.
    explicit Timers(Object* owner = nullptr) : owner_(owner) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    // Starting a key that is pending updates its period and callback; the time it has already
    // waited still counts. An interval of 0 fires on every tick.
    void every(const std::string& key, float interval, Tick callback);
    void once(const std::string& key, float delay, std::function<void()> callback);
    void cancel(std::string_view key);
    void cancelAll();
    bool isPending(std::string_view key) const;
    void setPaused(bool paused) { paused_ = paused; }

private:
    friend class Scheduler;
    void start(const std::string& key, float period, bool repeats, Tick callback);

    Object* owner_;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_ = false;
};

class Scheduler {
public:
    // From any thread: runs `function` on the main thread at the next tick, in order of posting.
    void post(std::function<void()> function);

    // The steps of a tick, for the director. Timers started after `beginTick` wait for the next.
    void beginTick();
    void runPosted();
    void runTimers(float seconds);
    // Forgets what was posted and has not run.
    void dropPosted();

private:
    friend class Timers;
    static void advance(Timer& timer, float seconds);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::size_t dueCount_ = 0;
    std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

}  // namespace engine
