/*
 * Drives timers and posted functions frame by frame, at 60 frames a second, and counts what fires.
 * Most tests use the fixture's own Timers and the shared counter; the others go through a node or
 * the engine's scheduler.
 */
#include "engine/base/Scheduler.h"

#include "tests/support/EngineFixture.h"

#include <numeric>
#include <thread>

using namespace engine;

namespace {

class SchedulerTest : public EngineFixture {
protected:
    Timers timers;
    int fired = 0;
};

TEST_F(SchedulerTest, ARepeatingTimerKeepsItsBeatWithoutBursts) {
    timers.every("beat", 0.25F, [&](float) { ++fired; });
    // 14 frames are 0.233 s, just short of a beat; 600 frames are 10 s and 40 beats.
    step(14);
    EXPECT_EQ(fired, 0);
    step(586);
    EXPECT_EQ(fired, 40);
    // One frame of 5 s spans twenty beats but may add only one.
    running().step(5, Engine::Drawing::Skip);
    step();
    EXPECT_EQ(fired, 41);
}

TEST_F(SchedulerTest, StartingAPendingKeyUpdatesIt) {
    timers.once("key", 1, [&] { fired += 100; });
    run(0.5F);
    // The time already waited counts: 0.5 s have gone, so the new delay of 0.75 s is up after 0.25
    // s more.
    timers.once("key", 0.75F, [&] { ++fired; });
    run(0.25F);
    EXPECT_EQ(fired, 1);
    run(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers.isPending("key"));
}

TEST_F(SchedulerTest, ACallbackMayCancelOrRestartTimers) {
    timers.every("first", 0, [&, step = std::make_shared<int>(1)](float) {
        timers.cancelAll();
        timers.once("first", 0, [&] { fired += 10; });
        // Read after cancelAll() has dropped this very timer, so the running callback and what it
        // captured must outlive the call. Its successor waits for the next frame, hence 1 and then
        // 11.
        fired += *step;
    });
    timers.every("second", 0, [&](float) { fired += 100; });
    step();
    EXPECT_EQ(fired, 1);
    step(3);
    EXPECT_EQ(fired, 11);
}

TEST_F(SchedulerTest, TimersWaitForTheStageAndDieWithTheirOwner) {
    Ref<Node> node = create<Node>();
    node->schedule("count", 0, [&](float) { ++fired; });
    std::make_unique<Timers>()->once("gone", 0, [&] { fired += 100; });
    step();
    EXPECT_EQ(fired, 0);
    node->onEnter();
    step(2);
    node.reset();
    step();
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, PostedFunctionsRunInOrderOnTheMainThread) {
    constexpr int kCount = 500;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::thread poster([&] {
        for (int number = 0; number < kCount; ++number) {
            scheduler().post([&, number] {
                order.push_back(std::this_thread::get_id() == mainThread ? number : -1);
            });
        }
    });
    // Frames run while the other thread is still posting. What is left after the join is run by
    // the next step, which must leave the inner function for the frame after.
    step(20);
    poster.join();
    scheduler().post([&] { scheduler().post([&] { ++fired; }); });
    step();

    std::vector<int> expected(kCount);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(fired, 0);
    step();
    EXPECT_EQ(fired, 1);
}

}  // namespace
