/*
 * Drives the gift room through real taps and through direct calls of its ad callbacks, then counts
 * the pop-ups that result. The room is rebuilt for each balance, with coins set beforehand and the
 * video offer changed after it is on stage. The ads manager is shared by all scenes, so the last
 * test compares its delegate list before, during and after the room's stay.
 */
#include "Classes/rewards/GetGifts.h"

#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class GetGiftsTest : public GameFixture {
protected:
    // Returns null when the room could not be built, so callers assert on the result before they
    // use it.
    GetGifts* showRoom() {
        director().replaceScene(GetGifts::createScene());
        run(4.2F);
        return find<GetGifts>("GetGifts");
    }
    // Counts direct children of the content layer by type. It looks the room up again and
    // dereferences it unchecked, so the room must be on stage.
    long countPopUps() const {
        return std::ranges::count_if(
            find<GetGifts>("GetGifts")->getContentLayer()->getChildren(),
            [](const Ref<Node>& child) { return dynamic_cast<PopLayer*>(child.get()) != nullptr; });
    }

    QMAdsManager* ads = QMAdsManager::getInstance();
};

TEST_F(GetGiftsTest, OneTapOnOverlappingBoxesOpensOnePopUp) {
    struct Case {
        int balance;
        const char* upper;
        bool hasVideo;
        long popUps;
    };
    // Both paid for, the free one and a notice, and two notices. A video sign whose video has gone
    // takes the tap to show its price, and the box beneath stays shut too.
    for (const auto& [balance, upper, hasVideo, popUps] :
         {Case{100, "box_3", true, 1}, Case{0, "box_3", true, 1}, Case{0, "box_2", true, 1},
          Case{200, "box_7", false, 0}}) {
        // Adds the difference, which may be negative, so that the balance is exact whatever the
        // previous case spent.
        IRCManager::getInstance()->addVGC(balance - coins());
        ASSERT_NE(showRoom(), nullptr) << "the gift room could not be built";
        // Told after the room is built, so the sign on the box can be out of date when the tap
        // comes.
        host.tell("video", hasVideo ? "reward" : "none");
        // Puts both boxes on one spot, where a single tap could reach either.
        find(upper)->setPosition(find("box_1")->getPosition());
        tapOn(upper);
        run(2);
        EXPECT_EQ(countPopUps(), popUps) << balance << upper;
        host.tell("video", "reward");
    }
    EXPECT_TRUE(isShown("price_7"));
}

TEST_F(GetGiftsTest, AVideoThatHasEndedLeavesNoBoxWaitingForALaterReward) {
    const std::vector<std::function<void(GetGifts&)>> endings{
        [](GetGifts& room) { room.onAdsCollapsed(ADS_TYPE_REWARDED); },
        [](GetGifts& room) { room.onAdsLoadFailed(ADS_TYPE_REWARDED, "broken"); },
        [](GetGifts& room) { room.onAdsRewarded(ADS_TYPE_REWARDED, "", 0, true); },
    };
    GetGifts* room = showRoom();
    ASSERT_NE(room, nullptr) << "the gift room could not be built";
    for (const auto& end : endings) {
        tapOn("box_7");
        // The music stops while a video is awaited, and each ending has to bring it back.
        ASSERT_FALSE(audio().isMusicPlaying());
        end(*room);
        EXPECT_TRUE(audio().isMusicPlaying());
        // A reward that arrives after the ending finds no box waiting, so no pop-up may open.
        room->onAdsRewarded(ADS_TYPE_REWARDED, "", 1, false);
        run(1);
        EXPECT_EQ(countPopUps(), 0);
    }
}

TEST_F(GetGiftsTest, TheVideoSignFollowsTheRemoteSwitchOnceAnAdHasLoaded) {
    GetGifts* room = showRoom();
    ASSERT_NE(room, nullptr) << "the gift room could not be built";
    // A banner leaves the sign alone. The interstitial makes the room read the switch again and
    // fall back to the price.
    room->onAdsLoaded(ADS_TYPE_BANNER);
    EXPECT_TRUE(isShown("video_7"));
    room->onAdsLoaded(ADS_TYPE_INTERSTITIAL);
    EXPECT_TRUE(isShown("price_7"));
    host.tell("switch incentive_ad_2", "on");
    room->onAdsLoaded(ADS_TYPE_REWARDED);
    EXPECT_TRUE(isShown("video_7"));
}

TEST_F(GetGiftsTest, TheRoomAloneHearsOfAdsUntilItLeaves) {
    // A copy, since the manager's own list changes when the room arrives and has to match this
    // again at the end.
    const std::vector<ZVAdsDelegate*> before = ads->getStoredDelegates();
    ASSERT_FALSE(before.empty());
    ZVAdsDelegate* room = showRoom();
    ASSERT_NE(room, nullptr) << "the gift room could not be built";
    EXPECT_EQ(ads->getStoredDelegates(), std::vector{room});
    director().replaceScene(create<Scene>());
    step();
    EXPECT_EQ(ads->getStoredDelegates(), before);
}

}  // namespace
