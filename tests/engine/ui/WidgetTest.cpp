/*
 * Checks the touchable widgets by tapping them and comparing the phases they report, the events
 * they send and the colours on screen. Each test places a widget at one known point with a
 * callback that logs its phases; takeHeard empties that log, so each expectation covers just the
 * touches since the last one. Plain coloured pictures written beforehand make one pixel enough to
 * tell which picture is showing and how far it reaches.
 */
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineFixture.h"

#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
// A picture of 100 by 100 centred here covers x from 250 to 350 and y from 350 to 450, so kOutside
// misses it.
constexpr Vec2 kMiddle{300, 400};
constexpr Vec2 kOutside{500, 400};

using Phases = std::vector<WidgetTouch>;
using enum WidgetTouch;

class WidgetTest : public EngineFixture {
protected:
    WidgetTest() {
        writePicture("red.png", 100, 100, kRed);
        writePicture("green.png", 100, 100, kGreen);
        writePicture("blue.png", 100, 100, kBlue);
    }

    // Adds a widget of type T at kMiddle and logs its touch phases in heard_. A test that sets its
    // own touch callback replaces this one and leaves the log empty.
    template <class T, class... Args>
    T* place(Args&&... args) {
        T* widget = add<T>(std::forward<Args>(args)...);
        widget->setPosition(kMiddle);
        widget->setTouchCallback([this](Widget*, WidgetTouch phase) { heard_.push_back(phase); });
        return widget;
    }

    // Red on the left half, green on the right.
    void writeHalves(const std::string& name, int width, int height) {
        Image image(width, height);
        for (std::size_t index = 0; index < image.pixels().size(); ++index) {
            // The pixels lie row by row, so the index modulo the width is the column. With a width
            // of 40, columns 0 to 19 are red and 20 to 39 green.
            image.pixels()[index] = static_cast<int>(index) % width < width / 2 ? kRed : kGreen;
        }
        // writeFile returns the path of the file it creates, and savePng then fills it.
        image.savePng(writeFile(name, ""));
    }

    Phases takeHeard() { return std::exchange(heard_, {}); }

private:
    Phases heard_;
};

TEST_F(WidgetTest, AButtonEndsOnlyWhenReleasedInside) {
    place<Button>("red.png");
    tap(kMiddle);
    EXPECT_EQ(takeHeard(), (Phases{Began, Ended}));
    press(kMiddle);
    moveTo(kOutside);
    release();
    // Leaving the button does not end the press at once; the release decides between Ended and
    // Cancelled.
    EXPECT_EQ(takeHeard(), (Phases{Began, Moved, Cancelled}));
    tap(kOutside);
    EXPECT_EQ(takeHeard(), Phases{});
}

TEST_F(WidgetTest, AButtonThatCannotBeUsedTakesNothing) {
    auto* holder = add<Panel>();
    auto* button = place<Button>("red.png");
    button->removeFromParent();
    holder->addChild(button);
    // Each switch makes the button usable or unusable, directly or through its holder. Clipping is
    // inverted because it is the clipping that blocks: the holder is given no size, so cutting its
    // children to its box leaves nothing of the button to touch.
    const std::vector<std::function<void(bool)>> switches{
        [&](bool on) { button->setEnabled(on); }, [&](bool on) { button->setTouchEnabled(on); },
        [&](bool on) { holder->setEnabled(on); }, [&](bool on) { holder->setVisible(on); },
        [&](bool on) { holder->setClipsChildren(!on); }};
    for (const auto& allow : switches) {
        allow(false);
        tap(kMiddle);
        EXPECT_EQ(takeHeard(), Phases{});
        allow(true);
        press(kMiddle);
        // Losing its use in the middle of a press must turn the ending into Cancelled, even though
        // the finger is still inside.
        allow(false);
        release();
        EXPECT_EQ(takeHeard(), (Phases{Began, Cancelled}));
        allow(true);
    }
}

TEST_F(WidgetTest, TwoFingersMakeOneClick) {
    place<Button>("red.png");
    press(kMiddle, 0);
    // The second finger is ignored from press to release, so letting it go first must not end the
    // first finger's press.
    press(kMiddle, 1);
    release(1);
    release(0);
    EXPECT_EQ(takeHeard(), (Phases{Began, Ended}));
}

TEST_F(WidgetTest, ATouchablePanelShieldsWhatIsBeneathFromEveryFinger) {
    place<Button>("red.png");
    auto* shade = add<Panel>();
    shade->setContentSize({2000, 2000});
    tap(kMiddle);
    EXPECT_EQ(takeHeard(), (Phases{Began, Ended}));
    shade->setTouchEnabled(true);
    // This finger stays down on the shade while the other taps, to show that holding one touch
    // does not let the next one through.
    press(kOutside, 1);
    tap(kMiddle);
    EXPECT_EQ(takeHeard(), Phases{});
}

TEST_F(WidgetTest, AButtonMayRemoveItselfAndItsCallback) {
    const Weak<Button> button = place<Button>("red.png");
    // The callback replaces itself while it is running, so its captures have to live until it
    // returns. The string is long enough to be kept on the heap by the common libraries, which
    // makes a capture destroyed too early more likely to show.
    button->setTouchCallback([word = std::string(50, 'x')](Widget* sender, WidgetTouch) {
        sender->setTouchCallback({});
        sender->removeFromParent();
        EXPECT_EQ(word.size(), 50U);
    });
    tap(kMiddle);
    EXPECT_FALSE(button);
}

TEST_F(WidgetTest, AButtonShowsItsStateAndShrinksWhileHeld) {
    auto* button = place<Button>("red.png", "green.png", "blue.png");
    // The rim point lies 2 units inside the picture's edge at 50, so shrinking to less than 96
    // percent uncovers the black background there.
    const Vec2 rim = kMiddle + Vec2(48, 0);
    EXPECT_EQ(pixelAt(rim), kRed);
    press(kMiddle);
    run(0.2F);
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    EXPECT_EQ(pixelAt(rim), kBlack);
    release();
    run(0.2F);
    button->setEnabled(false);
    EXPECT_EQ(pixelAt(rim), kBlue);
    button->setPictures("red.png");
    // The button is still disabled, but with no disabled picture given it falls back to the normal
    // one.
    EXPECT_EQ(pixelAt(rim), kRed);
}

TEST_F(WidgetTest, ACheckBoxReportsTapsButNotTheGamesOwnChanges) {
    auto* box = place<CheckBox>("red.png");
    box->setSelectedPicture("green.png");
    std::vector<CheckBoxEvent> events;
    box->setChangeCallback([&](CheckBox*, CheckBoxEvent event) { events.push_back(event); });
    // A change made by code shows on screen but sends no event, so the first event comes from the
    // tap that clears the box.
    box->setSelected(true);
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    tap(kMiddle);
    EXPECT_EQ(pixelAt(kMiddle), kRed);
    drag(kMiddle, kOutside);
    tap(kMiddle);
    EXPECT_EQ(events, (std::vector{CheckBoxEvent::Unselected, CheckBoxEvent::Selected}));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    writePicture("knob.png", 20, 20, kBlue);
    auto* slider = place<Slider>("red.png", "green.png", "knob.png");
    std::vector<int> percents;
    slider->setChangeCallback([&](Slider*, SliderEvent event) {
        if (event == SliderEvent::PercentChanged) {
            percents.push_back(slider->getPercent());
        }
    });
    // The track runs from 250 to 350, so a tap at 280 means 30 percent. The knob then covers 270
    // to 290, with green to its left and red to its right.
    tap(kMiddle - Vec2(20, 0));
    EXPECT_EQ(pixelAt(kMiddle - Vec2(40, 0)), kGreen);
    EXPECT_EQ(pixelAt(kMiddle - Vec2(20, 0)), kBlue);
    EXPECT_EQ(pixelAt(kMiddle), kRed);
    // The touch begins 5 units past the end of the track and still takes hold. Moving further out
    // stays at 100, which is reported once.
    drag(kMiddle + Vec2(55, 0), kOutside);
    EXPECT_EQ(percents, (std::vector{30, 100}));
}

TEST_F(WidgetTest, ALoadingBarIsCutAndNotSqueezed) {
    writeHalves("bar.png", 100, 20);
    auto* bar = place<LoadingBar>("bar.png");
    bar->setPercent(60);
    // At 60 percent the bar ends at x = 310 and its colours still meet at 300. Squeezing it to 60
    // units would move that meeting point to 280 and make this pixel green.
    EXPECT_EQ(pixelAt(kMiddle - Vec2(5, 0)), kRed);
    EXPECT_EQ(pixelAt(kMiddle + Vec2(5, 0)), kGreen);
    EXPECT_EQ(pixelAt(kMiddle + Vec2(15, 0)), kBlack);
    // A percentage that is not a number counts as 0.
    bar->setPercent(std::nanf(""));
    EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(WidgetTest, AStretchedPictureKeepsItsBorder) {
    Image framed(30, 30);
    std::ranges::fill(framed.pixels(), kGreen);
    // The first 8 rows are the top of the picture, inside the border of 10.
    std::ranges::fill(framed.pixels().first(std::size_t{30} * 8), kRed);
    framed.savePng(writeFile("framed.png", ""));
    auto* image = place<ImageView>("framed.png");
    image->setBorder(10);
    image->setContentSize({300, 300});
    // The picture's top edge is 150 above the middle, so this point lies 4 rows down, in the
    // unstretched border. The next one lies 15 rows down, in the stretched green part; scaling the
    // whole picture tenfold would make the red 80 rows deep and cover both.
    EXPECT_EQ(pixelAt(kMiddle + Vec2(100, 146)), kRed);
    EXPECT_EQ(pixelAt(kMiddle + Vec2(100, 135)), kGreen);
}

TEST_F(WidgetTest, BitmapTextCutsItsCharactersFromTheStrip) {
    writeHalves("digits.png", 40, 20);
    auto* text = place<BitmapText>("1x0", "digits.png", Size(20, 20), '0');
    EXPECT_EQ(text->getContentSize(), Size(60, 20));
    EXPECT_EQ(pixelAt(kMiddle - Vec2(20, 0)), kGreen);
    // The strip holds only the cells for '0' and '1'. The 'x' keeps its width of 20 but draws
    // nothing.
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
    EXPECT_EQ(pixelAt(kMiddle + Vec2(20, 0)), kRed);
    EXPECT_EQ(create<BitmapText>("1", "digits.png", Size(0, 20)), nullptr);
}

}  // namespace
