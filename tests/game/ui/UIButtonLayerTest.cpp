// The bar's preview, and the photo that is taken in it.
#include "Classes/ui/UIButtonLayer.h"

#include "Classes/ui/CoinLayer.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRoomColor{0, 200, 0};
constexpr Color kLogoColor{200, 0, 0};

// Builds a green room with the button bar over it and writes what happens into heard: touches that
// get through to the room, buttons passed to the delegate, and the preview going on and off. The
// order of the entries matters to the first test.
class UIButtonLayerTest : public GameFixture {
protected:
    UIButtonLayerTest() {
        auto* room = add<ColorLayer>(kRoomColor);
        input().addTouchListener(room, {.ended = [this](Touch&) { heard.emplace_back("room"); }});
        auto* bar = add<UIButtonLayer>("res/btn_ui.csb", true);
        bar->setCaptureLayers({room});
        bar->setLogo(create<Sprite>(writePicture("logo.png", 20, 20, kLogoColor)));
        bar->setDelegate(
            [this](Widget* sender, WidgetTouch) { heard.push_back(sender->getName()); });
        bar->setPreviewActionCallBack([this](bool on) { heard.emplace_back(on ? "on" : "off"); });
        add<CoinLayer>("res/star.csb");
    }

    void tapAndWait(std::string_view name) {
        tapOn(name);
        run(1);
    }
    void takePhoto() {
        // After a photo is closed the preview is still on and btn_done is hidden, so the step into
        // the preview is taken just when it is needed.
        if (isShown("btn_done")) {
            tapAndWait("btn_done");
        }
        tapAndWait("btn_photos");
    }

    std::vector<std::string> heard;
};

TEST_F(UIButtonLayerTest, ThePreviewBlocksTheSceneUntilItEndsHoweverHastyTheTaps) {
    for (const char* button : {"btn_done", "btn_pre"}) {
        // Each button is tapped twice without a pause, and the second tap must leave no trace in
        // heard.
        tapOn(button);
        tapAndWait(button);
        tap({320, 480});
    }
    // Entering reports "on" before the button, and leaving reports "off" after it. The tap on the
    // middle of the screen reaches the room just once, after the preview has ended.
    EXPECT_THAT(heard, ElementsAre("on", "btn_done", "btn_pre", "off", "room"));
    EXPECT_TRUE(isShown("btn_map"));
    EXPECT_FALSE(isShown("btn_photos"));
}

TEST_F(UIButtonLayerTest, OnePhotoCanBeSavedAgainAndAgainWithTheLogoOnItAlone) {
    takePhoto();
    for (int saves = 1; saves <= 2; ++saves) {
        tapOn("btn_save");
        hearFromJava();
        EXPECT_EQ(countCalls("popAlertDialog", "保存成功!"), saves);
    }
    // The path of the saved picture is read from the settings, under the key "ShareAndroid".
    const auto photo = Image::loadFile(settings().getString("ShareAndroid"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->at(320, 100), kRoomColor);
    // Image rows count from the top and screen positions from the bottom, so this is the spot
    // checked below as {640 - 26, 26}. The logo shows in the photo but not on the live screen.
    EXPECT_EQ(photo->at(640 - 26, 960 - 26), kLogoColor);

    tapAndWait("photo");
    EXPECT_FALSE(isShown("PhotoPreviewLayer"));
    EXPECT_EQ(pixelAt({640 - 26, 26}), kRoomColor);
}

TEST_F(UIButtonLayerTest, SharingPaysOnceAndThenRests) {
    takePhoto();
    tapOn("btn_share");
    // Lets the first result arrive before another is sent by hand, so that the same share is
    // answered twice.
    host.settle();
    step();
    // A second result for the same share.
    host.send("nativeNetworkResult", {"1"});
    hearFromJava();
    run(1);
    // Two quick taps on the reward, on top of the two results, must still add up to a single
    // payment of 20.
    tapOn("btn_get");
    tapAndWait("btn_get");
    run(1);
    EXPECT_EQ(coins(), 20);
    EXPECT_FALSE(isShown("CoinRewardPopup"));

    takePhoto();
    EXPECT_FALSE(isShown("share_award"));
    // Sharing still works during the rest period but opens no reward.
    tapOn("btn_share");
    hearFromJava();
    EXPECT_FALSE(isShown("CoinRewardPopup"));
    tapAndWait("photo");
    // By the end of these 30 seconds the rest is over and the award is offered again.
    run(30);
    takePhoto();
    EXPECT_TRUE(isShown("share_award"));
}

TEST_F(UIButtonLayerTest, AFailedShareIsToldButNotAfterThePhotoHasGone) {
    host.tell("share", "fail");
    takePhoto();
    tapOn("btn_share");
    hearFromJava();
    EXPECT_EQ(countCalls("popAlertDialog", "分享失败!"), 1);

    tapOn("btn_share");
    host.settle();
    step();
    host.settle();
    // The photo goes while its share is still unanswered. The late result must find nothing to
    // report to, so the count of messages stays at 1.
    find("PhotoPreviewLayer")->removeFromParent();
    hearFromJava();
    EXPECT_EQ(countCalls("popAlertDialog", "分享失败!"), 1);
}

}  // namespace
