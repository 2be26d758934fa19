// The base classes of screens, the back key and the banner marker.
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/PopDialog.h"
#include "Classes/ui/UIButtonLayer.h"
#include "engine/base/Clock.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class ScreenTest : public GameFixture {};

TEST_F(ScreenTest, TheBackKeyGoesFromTheInnermostScreenOutwardsUntilOneTakesIt) {
    std::string asked;
    // Builds a screen around another one. Each screen adds its letter when asked, so the string
    // shows the order, and takesKey decides whether the key stops there.
    const auto screenAround = [&asked](Node* inner, char name, bool takesKey) {
        auto* screen = create<CFLayer>();
        screen->addToUILayer(inner);
        screen->setBackFunc([&asked, name, takesKey] {
            asked += name;
            return takesKey;
        });
        return screen;
    };
    Node* outermost =
        screenAround(screenAround(screenAround(nullptr, 'c', false), 'b', true), 'a', true);
    scene()->addChild(outermost);
    pressBack();
    // 'c' is asked first and declines, 'b' takes the key, and 'a' is therefore not asked.
    EXPECT_EQ(asked, "cb");
    outermost->removeFromParent();
    pressBack();
    EXPECT_EQ(asked, "cb");
    // Logged by the phone's code for the key.
    EXPECT_EQ(countLogged("operator() 6 onKeyPressed"), 2);
    EXPECT_EQ(countLogged("operator() 6 onKeyReleased"), 2);
}

TEST_F(ScreenTest, OnlyScreensThatNeedTheirLayoutFailWithoutIt) {
    // A plain screen is still created without its layout and merely finds no views, whereas the
    // two below give null.
    StudioLayer* bare = StudioLayer::createWithCSB("missing.csb");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->findView("anything"), nullptr);
    EXPECT_EQ(CoinLayer::create("missing.csb"), nullptr);
    EXPECT_EQ(UIButtonLayer::create("missing.csb", true), nullptr);

    // A dialog that could not be built must not keep the next one from opening.
    PopDialog::showInNode(scene(), "exit", {}, nullptr, {}, "missing.csb");
    EXPECT_EQ(find("PopDialog"), nullptr);
    // The default layout is used here, so this dialog must appear even though the attempt before
    // it failed.
    PopDialog::showInNode(scene(), "exit", {}, nullptr, {});
    EXPECT_NE(find("PopDialog"), nullptr);
    PopDialog::clearDialog();
}

TEST_F(ScreenTest, AWidgetsSoundPlaysOnReleaseUnlessEffectsAreOff) {
    // The sound is tied to the button by a child named after it with "_Audio" added, which carries
    // the file to play.
    writeFile("bell.csb", R"({"root": {"kind": "node", "size": [640, 960], "children": [
        {"kind": "button", "name": "bell", "size": [100, 100], "children": [
            {"kind": "node", "name": "bell_Audio", "audio": "ding.mp3"}]}]}})");
    scene()->addChild(StudioLayer::createWithCSB("bell.csb"));
    const auto dings = [this] { return std::ranges::count(soundsPlayed(), "ding.mp3"); };
    // Let go away from the place it was pressed, the button stays silent; the sound belongs to a
    // completed tap.
    drag({320, 480}, {0, 0});
    EXPECT_EQ(dings(), 0);
    tapOn("bell");
    EXPECT_EQ(dings(), 1);
    QMAudioUtil::getInstance()->closeAllEffect();
    tapOn("bell");
    EXPECT_EQ(dings(), 1);
}

TEST_F(ScreenTest, AMarkedScreenReportsItsStay) {
    StudioLayer* screen = StudioLayer::createWithCSB("");
    screen->setEventMark("Test");
    scene()->addChild(screen);
    // Moves just the wall clock, without running the scene. The stay is measured on it and
    // reported with six decimals, as 2.500000.
    wallClock().advance(2.5);
    screen->removeFromParent();
    EXPECT_EQ(countCalls("sendEvent", "Entered"), 1);
    EXPECT_TRUE(host.wasCalled("sendEvent", "Remain-Test"));
    EXPECT_TRUE(host.wasCalled("sendEvent", "2.500000\""));
}

TEST_F(ScreenTest, TheBannerReturnsWhenTheLastMarkerLeaves) {
    GameData::getInstance()->setHomeBanner(true);
    Node* first = add<NoBannerNode>();
    Node* second = add<NoBannerNode>();
    first->removeFromParent();
    // One marker is still in the scene, so the banner must not come back yet. The markers have to
    // be counted, not merely noticed as they leave.
    EXPECT_EQ(countCalls("setBannerAdsVisibility", "true"), 0);
    EXPECT_FALSE(host.wasCalled("showBannerAds"));
    second->removeFromParent();
    EXPECT_EQ(countCalls("setBannerAdsVisibility", "true"), 1);
    EXPECT_TRUE(host.wasCalled("showBannerAds", "main"));
}

}  // namespace
