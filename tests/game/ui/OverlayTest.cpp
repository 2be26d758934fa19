// The modal layer, the yes-or-no dialog and the guide.
#include "Classes/ui/GuideLayer.h"
#include "Classes/ui/PopDialog.h"
#include "Classes/ui/PopLayer.h"
#include "Classes/ui/UiNames.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// A white screen with a round button in the middle.
class OverlayTest : public GameFixture {
protected:
    OverlayTest() {
        add<ColorLayer>(kWhite);
        button = add<Button>(names::kDoneImage);
        button->setPosition(320, 480);
        // A touch reports several stages, and counting just Ended makes one tap one press.
        button->setTouchCallback(
            [this](Widget*, WidgetTouch type) { presses += type == WidgetTouch::Ended ? 1 : 0; });
    }

    Button* button = nullptr;
    int presses = 0;
};

TEST_F(OverlayTest, APopLayerTakesEveryTouchWhileItIsVisible) {
    auto* layer = add<PopLayer>(kTransparent);
    // With an empty size the layer covers no area, which shows that its hold on touches does not
    // depend on its bounds.
    layer->setContentSize({});
    tap(button);
    EXPECT_EQ(presses, 0);
    layer->setVisible(false);
    tap(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(OverlayTest, OneDialogGivesOneAnswer) {
    std::string answers;
    // The letters are captured by value because they are gone once ask() returns, while the
    // dialog's callbacks run later.
    const auto ask = [&](char yes, char no) {
        PopDialog::showInNode(
            scene(), "exit", [&answers, yes] { answers += yes; }, nullptr,
            [&answers, no] { answers += no; });
        run(0.5F);
    };
    ask('y', 'n');
    // Asked while the first dialog is still open, this request is dropped together with its
    // callbacks. A capital letter in answers would give it away.
    ask('Y', 'N');
    tapOn("btn_confirm");
    tapOn("btn_cancel");
    run(1);
    EXPECT_EQ(answers, "y");

    ask('Y', 'N');
    // Clearing takes the dialog away without an answer, and the button beneath can be pressed at
    // once.
    PopDialog::clearDialog();
    tap(button);
    EXPECT_EQ(answers, "y");
    EXPECT_EQ(presses, 1);
}

TEST_F(OverlayTest, TheGuideLeavesOnlyItsTargetLitAndTouchable) {
    const Vec2 onButton{300, 490};
    const Color lit = pixelAt(onButton);
    GuideLayer::showGuideOnNodeWithTipConfig(scene(), button, "");
    // The hand is hidden so that it cannot cover the pixel compared next.
    find("guide_hand")->setVisible(false);
    EXPECT_EQ(pixelAt(onButton), lit);
    // The button is round, so this corner of its box lies outside the picture. It must be dimmed,
    // from 255 to 95, because the lit hole follows the picture's shape and not its rectangle.
    const Vec2 corner = button->getWorldBoundingBox().origin + Vec2(2, 2);
    EXPECT_TRUE(isNear(pixelAt(corner), Color(95, 95, 95)));

    tap({100, 100});
    EXPECT_TRUE(isShown("GuideLayer"));
    // One tap on the target does both: it reaches the button and takes away the guide with its
    // hand.
    tap(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(find("GuideLayer"), nullptr);
    EXPECT_EQ(find("guide_hand"), nullptr);
}

TEST_F(OverlayTest, TipsComeBeforeTheHandAndAreSpokenOnlyTheFirstTime) {
    writeFile("tips.csv", "value\r\none\r\ntwo\r\n");
    const auto timesSpoken = [this] {
        return std::ranges::count(soundsPlayed(), "sounds/voice/map_leadinline1.mp3");
    };
    GuideLayer::showGuideOnNodeWithTipConfig(scene(), button, "tips.csv");
    for (const char* tip : {"one", "two"}) {
        EXPECT_EQ(find<Text>("Text_1")->getString(), tip);
        // While tips are showing, a tap on the target just moves on to the next one, which is why
        // presses is still 0 after both.
        tap(button);
    }
    EXPECT_TRUE(isShown("guide_hand"));
    EXPECT_EQ(presses, 0);
    tap(button);

    GuideLayer::showGuideOnNodeWithTipConfig(scene(), button, "tips.csv");
    run(1);
    // Skipping passes over the remaining tips but not the hand.
    tapOn("btn_skip");
    EXPECT_TRUE(isShown("guide_hand"));
    EXPECT_EQ(timesSpoken(), 1);
}

}  // namespace
