/*
 * Follows advertising events from Java's thread to the game's listeners. Events sent by the
 * scripted host wait until the next step and then reach the delegates on the main thread, in the
 * order they were sent; those that come before the bridge is marked ready are dropped. The suite
 * runs once for each edition of the host's ads service. A separate test covers what happens when
 * listeners change the list during a dispatch.
 */
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "tests/support/HostFixture.h"

#include <thread>

namespace {

using Texts = std::vector<std::string>;
using Edition = ScriptedHost::AdsEdition;

// Turns each event into a line of text, so that a whole sequence can be compared at once, order
// included.
struct Listener final : ZVAdsDelegate {
    void onAdsLoaded(int type) override { note(fmt::format("loaded {}", type)); }
    void onAdsLoadFailed(int type, const std::string& message) override {
        note(fmt::format("failed {} {}", type, message));
    }
    void onAdsClicked(int type) override { note(fmt::format("clicked {}", type)); }
    void onAdsExpanded(int type) override { note(fmt::format("expanded {}", type)); }
    void onAdsCollapsed(int type) override { note(fmt::format("collapsed {}", type)); }
    void onAdsRewarded(int type, const std::string& name, int amount, bool skipped) override {
        note(fmt::format("rewarded {} {} {} {}", type, name, amount, skipped));
    }

    // Checks the thread, records the event and only then runs the hook, so a hook that removes the
    // listener does not lose the event.
    void note(const std::string& event) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(event);
        if (then) {
            then();
        }
    }

    // Taken at construction, so a Listener has to be made on the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    Texts heard;
    std::function<void()> then;
};

class AdEventsTest : public HostFixture, public testing::WithParamInterface<Edition> {
protected:
    AdEventsTest() {
        host.registerServices(GetParam());
        ads.addDelegate(&listener);
    }
    // The manager is a singleton that outlives the test, so it must not keep a pointer to this
    // listener.
    ~AdEventsTest() override { ads.clearDelegates(); }

    QMAdsManager& ads = *QMAdsManager::getInstance();
    Listener listener;
};

TEST_P(AdEventsTest, ReachListenersOnTheMainThreadOnceTheBridgeIsReady) {
    // Arrives before the bridge is ready, and is missing from the expected list even after later
    // steps.
    host.send("onAdsLoaded", {"3569"});
    host.settle();
    ads.setKoraPrepared(true);
    ads.rewardedCallback = [this](const std::string& name, int, bool) {
        listener.note("callback " + name);
    };

    host.send("onAdsLoaded", {"3568"});
    host.send("onAdsFailed", {"3569", "没有 🎂"});
    // The text "null" stands for a missing value: as a message it becomes "error", as a reward's
    // name it becomes empty.
    host.send("onAdsFailed", {"3570", "null"});
    host.send("onAdsClicked", {"3568"});
    host.send("onAdsExpanded", {"3571"});
    host.send("onAdsRewarded", {"freeGift", "10", "true"});
    host.send("onAdsRewarded", {"null", "0", "false"});
    host.send("onAdsCollapsed", {"3571"});
    host.settle();
    EXPECT_EQ(listener.heard, Texts());

    step();
    // A reward carries no type of its own and is reported as 3571. The delegates hear it before
    // rewardedCallback does.
    EXPECT_EQ(listener.heard,
              (Texts{"loaded 3568", "failed 3569 没有 🎂", "failed 3570 error", "clicked 3568",
                     "expanded 3571", "rewarded 3571 freeGift 10 true", "callback freeGift",
                     "rewarded 3571  0 false", "callback ", "collapsed 3571"}));
}

INSTANTIATE_TEST_SUITE_P(Editions, AdEventsTest,
                         testing::Values(Edition::PlatformSdk, Edition::Partner),
                         [](const auto& test) {
                             return test.param == Edition::Partner ? "Partner" : "PlatformSdk";
                         });

TEST(DelegateManagerTest, SkipsListenersAddedOrRemovedDuringADispatch) {
    std::array<Listener, 4> listeners;
    auto& [first, removed, kept, added] = listeners;
    DelegateManager<ZVAdsDelegate> list;
    list.addDelegates({&kept, &removed, &first, &kept});
    // The listener given twice is stored once, and the order is that of the array, not the order
    // of adding.
    EXPECT_EQ(list.getStoredDelegates(), (std::vector<ZVAdsDelegate*>{&first, &removed, &kept}));
    first.then = [&] {
        // Elements 0, 1 and 3 are first, removed and added. The dispatch must not call a listener
        // removed before its turn, must leave a newly added one for the next event, and must still
        // reach kept although the list shrank in front of it.
        list.removeDelegate(&listeners[0]);
        list.removeDelegate(&listeners[1]);
        list.addDelegate(&listeners[3]);
    };

    list.dispatchDelegateEvent(&ZVAdsDelegate::onAdsLoaded, 1);
    EXPECT_EQ(first.heard.size(), 1U);
    EXPECT_EQ(removed.heard.size(), 0U);
    EXPECT_EQ(kept.heard.size(), 1U);
    EXPECT_EQ(added.heard.size(), 0U);
}

}  // namespace
