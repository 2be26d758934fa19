// Results that arrive on Java's thread. The races are at their most telling under ThreadSanitizer
// (docs/host.md).
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/moregame/QMMGManager.h"
#include "Classes/depends/ZolvexLibrary/privacy/ZVPrivacyManager.h"
#include "Classes/depends/ZolvexLibrary/social/QMSocialNetwork.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/android/SystemFunctionManager.h"
#include "tests/support/HostFixture.h"

#include <atomic>
#include <thread>

namespace {

// How many times the racing tests queue their events, to give the two threads many chances to
// meet.
constexpr int kRounds = 300;

class ThreadsTest : public HostFixture {
protected:
    ThreadsTest() { host.registerServices(ScriptedHost::AdsEdition::Partner); }

    bool isOnMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // Runs `work` over and over while Java's thread delivers what is queued.
    void race(const std::function<void()>& work) {
        // The reward is queued behind everything the test has already sent, so its callback marks
        // the end of the queue. Queue the events before calling race; anything sent later is not
        // waited for. The flag is atomic because Java's thread sets it.
        std::atomic<bool> finished = false;
        QMMGManager().showIntegralWall([&](int) { finished = true; });
        host.send("integralWallReward", {"0"});
        host.startDelivery();
        while (!finished) {
            work();
            step();
            // Keeps the record of calls from growing with each turn of the loop.
            host.forgetCalls();
        }
        deliver();
    }

    QMSystemFunction system;

private:
    // Set while the fixture is built, which happens on the main thread.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(ThreadsTest, DirectResultsRunOnJavasThreadAndOnlyConsentIsUsedUp) {
    std::atomic<int> ratings = 0;
    std::atomic<int> consents = 0;
    std::atomic<int> coins = 0;
    std::atomic<int> exits = 0;
    // Runs on Java's thread, hence the atomic counters. They are compared only after settle, when
    // the queued results have been delivered.
    const auto count = [this](std::atomic<int>& counter, int amount) {
        EXPECT_FALSE(isOnMainThread());
        counter += amount;
    };
    system.go2MarketDetail([&] { count(ratings, 1); });
    // Passing no callback keeps the earlier one, so the answers to both requests are counted and
    // ratings reaches 2.
    system.go2MarketDetail(nullptr);
    EXPECT_TRUE(
        ZVPrivacyManager::getInstance()->showLoginPrivacyDialog([&] { count(consents, 1); }));
    host.send("onAcceptPrivacy");
    QMMGManager().showIntegralWall([&](int amount) { count(coins, amount); });
    QMAdsManager::getInstance()->showExit([&](bool confirmed) { count(exits, confirmed ? 1 : 0); });
    for (int twice = 0; twice < 2; ++twice) {
        host.send("integralWallReward", {"7"});
        host.send("onExitCallback", {"true"});
    }
    host.settle();

    EXPECT_EQ(ratings, 2);
    EXPECT_EQ(consents, 1);
    // The same callback takes both rewards of 7, as it is not used up by the first.
    EXPECT_EQ(coins, 14);
    EXPECT_EQ(exits, 2);
}

TEST_F(ThreadsTest, APermissionCallbackRunsOnTheMainThreadAndMayAskAgain) {
    const auto bridge = SystemFunctionManager::getInstance();
    std::vector<bool> answers;
    bridge->checkAlbumPermission([&](bool granted) {
        EXPECT_TRUE(isOnMainThread());
        answers.push_back(granted);
        host.tell("storage", "deny");
        // Asks again from inside the answer. The new callback must not be lost when the running
        // one is finished with, and it needs a delivery of its own, hence the second deliver. The
        // host was told to deny just before, so the second answer is false.
        bridge->checkAlbumPermission([&](bool again) { answers.push_back(again); });
    });
    deliver();
    deliver();
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(ThreadsTest, ASlotIsNeverReplacedWhileItsFunctionRuns) {
    for (int round = 0; round < kRounds; ++round) {
        host.send("nativeNetworkResult", {"1"});
    }
    // Has to be a reference: what is tested is assigning to the slot itself while Java's thread
    // may be calling it.
    auto& slot = QMSocialNetwork::getInstance()->shareResultCallback;
    race([&] {
        std::atomic<bool> isRunning = false;
        slot = [&](int) {
            isRunning = true;
            std::this_thread::yield();
            isRunning = false;
        };
        // Gives Java's thread a chance to enter the function before the slot is emptied.
        std::this_thread::yield();
        // The assignment has to wait until a running call returns. The function refers to
        // isRunning, a local that is gone at the end of this turn, so a call that went on past
        // this line would touch a dead variable.
        slot = nullptr;
        EXPECT_FALSE(isRunning);
    });
}

TEST_F(ThreadsTest, JavaMayDestroyAndRegisterBridgesWhileTheGameCallsThem) {
    QMAdsManager& ads = *QMAdsManager::getInstance();
    ads.setKoraPrepared(true);
    // A plain int is enough, because load events reach the callback on the main thread during
    // step.
    int loads = 0;
    ads.loadedCallback = [&](int) { ++loads; };
    for (int round = 0; round < kRounds; ++round) {
        host.send("nativeDestroy");
        host.send("nativeInit");
        host.send("nativeOnRatingResult");
        host.send("nativeOnRequestStoragePermissionResult", {"false"});
        host.send("navtiveInit");
        host.send("onAdsLoaded", {"3568"});
    }
    // Being refused between a destruction and the next registration would flood the log.
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    race([&] {
        const std::string version = system.getAppVersionString();
        // Each call finds the system bridge either destroyed or registered, so both answers are
        // right, but nothing in between is. The ads answer must stay true throughout.
        EXPECT_TRUE(version.empty() || version == "1.0.0");
        EXPECT_TRUE(ads.isAdsVersionPack());
        system.go2MarketDetail([] {});
        // The captured node makes each pending callback own an engine object, so callbacks are
        // also created and dropped while the bridge comes and goes.
        system.saveToAlbum(
            nullptr, [held = engine::makeRef<engine::Node>()](bool) {}, "default");
    });
    // Each queued event arrives exactly once, and since the last round ends with a registration,
    // the version can be read again.
    EXPECT_EQ(loads, kRounds);
    EXPECT_EQ(system.getAppVersionString(), "1.0.0");
}

TEST_F(ThreadsTest, ADestroyedBridgeLetsGoOfItsCallbacksOnTheMainThread) {
    auto node = engine::makeRef<engine::Node>();
    const engine::Weak watched(node);
    // The callback takes over the only strong reference, so the weak one shows exactly when the
    // callback is destroyed.
    system.saveToAlbum(
        nullptr, [held = std::move(node)](bool) {}, "default");
    host.send("nativeDestroy");
    host.settle();
    // The bridge is already destroyed on Java's thread, but the callback has to wait for the next
    // step, so that what it holds is released on the main thread.
    EXPECT_NE(watched.get(), nullptr);
    step();
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(system.getAppVersionString(), "");
}

}  // namespace
