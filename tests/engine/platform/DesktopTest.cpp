/*
 * Runs the desktop main loop with a tiny game, then feeds SDL events to the input translator and
 * checks the touches and keys that result. The game steers the loop from within by pushing window
 * events, which the loop picks up later. The input tests use a window half the size of the world
 * and run a frame after each event. The last tests look at the clocks in the background and at
 * what survives a restart.
 */
#include "engine/platform/Desktop.h"

#include "engine/base/Clock.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopInput.h"
#include "engine/platform/Window.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineFixture.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <set>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

void pushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

// Is minimised on its third frame, comes back after a while, and is closed on its twelfth.
class ShortGame : public Application {
public:
    bool onLaunch() override {
        auto* scene = create<Scene>();
        scene->schedule("frame", 0, [this](float seconds) { onFrame(seconds); });
        director().replaceScene(scene);
        return true;
    }

    void onBackground() override {
        story += "away ";
        std::this_thread::sleep_for(150ms);
        // Pushed from inside the callback, because no frames run while the game is away and
        // nothing else here would wake it. The sleep makes the absence long enough to show up in
        // the next frame's time if it were passed on.
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
    void onForeground() override { story += "back "; }
    void onQuit() override { story += "quit"; }

    std::string story;
    std::vector<float> frames;

private:
    void onFrame(float seconds) {
        frames.push_back(seconds);
        if (frames.size() == 3) {
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        } else if (frames.size() == 12) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
};

TEST(DesktopTest, TheLoopPacesItselfRestsWhenMinimisedAndQuitsWhenClosed) {
    ShortGame game;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runDesktop(game, {.width = 64, .height = 96, .headless = true}), 0);
    // 150 ms asleep and at least ten waits of 16 ms between the twelve frames, so 310 ms in all. A
    // loop that did not pace itself would be done far sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms + 10 * 16ms);
    EXPECT_EQ(game.story, "away back quit");
    ASSERT_EQ(game.frames.size(), 12U);
    // This is the first frame after the return, as the game was minimised during frames[2].
    EXPECT_LT(game.frames[3], 0.1F) << "the time away was passed on";
}

TEST(DesktopTest, WithoutGlTheGameNeverLaunchesAndTheExitCodeSaysSo) {
    class Unservable : public ShortGame {
        // No ordinary display offers 99 stencil bits, so making the GL surface fails before the
        // game is launched.
        SurfaceRequest surface() const override { return {.title = "", .stencilBits = 99}; }
    } game;
    EXPECT_NE(runDesktop(game, {.headless = true}), 0);
    EXPECT_TRUE(game.frames.empty());
}

TEST(DesktopTest, AWindowShrinksToTheDisplayAndKeepsItsShape) {
    // It fits already and is not enlarged.
    EXPECT_EQ(fitInto({640, 960}, {1920, 1032}), Size(640, 960));
    // At the full height of 700 the width would be 466.7. 466 by 699 keeps 2 to 3 exactly, which
    // 466 by 700 would not.
    EXPECT_EQ(fitInto({640, 960}, {1366, 700}), Size(466, 699));
    // 641 to 1000 has no smaller pair of whole numbers, so the shape is only met as nearly as
    // possible: 320.5 is cut to 320.
    EXPECT_EQ(fitInto({641, 1000}, {1366, 500}), Size(320, 500));
}

class PlatformTest : public EngineFixture {
protected:
    void mouse(SDL_EventType type, int x, int y) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        event.type = type;
        send(event);
    }

    // At shares of the window's width and height.
    void finger(SDL_EventType type, SDL_FingerID id, float across, float down) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = across;
        event.tfinger.y = down;
        send(event);
    }

    void keyUp(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.sym = code;
        send(event);
    }

private:
    // From a window half the size of the world.
    void send(const SDL_Event& event) {
        // The y axis is turned over as well: (10, 30) in the window is 20 across and 960 - 60 =
        // 900 up in the world. The frame run afterwards delivers moves, which are held back until
        // then.
        desktop_.handle(event, {320, 480});
        step();
    }

    DesktopInput desktop_;
};

TEST_F(PlatformTest, TheMouseIsAFingerAndWithCtrlASecondOne) {
    std::vector<std::string> heard;
    const auto noting = [&](const char* phase) {
        return [&heard, phase](Touch& touch) {
            const Vec2 at = touch.getLocation();
            heard.push_back(
                fmt::format("{} {} {:.0f},{:.0f}", touch.getFinger(), phase, at.x, at.y));
            return true;
        };
    };
    input().addTouchListener(
        scene(), {.began = noting("down"), .moved = noting("move"), .ended = noting("up")});
    input().addKeyListener(scene(), {.released = [&](Key key) {
                               heard.emplace_back(key == Key::Back ? "back" : "other");
                           }});

    mouse(SDL_MOUSEMOTION, 5, 5);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 30);
    // Ctrl is down when the button is let go, so finger 0 stays where it was and the next press is
    // finger 1. Finger 0 is lifted only when Ctrl is released, and that key itself is not reported
    // to the key listener.
    SDL_SetModState(KMOD_LCTRL);
    mouse(SDL_MOUSEBUTTONUP, 10, 30);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 480);
    mouse(SDL_MOUSEMOTION, 110, 480);
    mouse(SDL_MOUSEBUTTONUP, 110, 480);
    SDL_SetModState(KMOD_NONE);
    keyUp(SDLK_LCTRL);
    keyUp(SDLK_ESCAPE);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 down 20,900", "1 down 200,0", "1 move 220,0",
                                               "1 up 220,0", "0 up 20,900", "back"}));
}

TEST_F(PlatformTest, EachFingerOnATouchScreenIsOneOfItsOwnBesideTheMouse) {
    std::vector<std::pair<int, std::string>> heard;
    const auto noting = [&](const char* phase) {
        return [&heard, phase](Touch& touch) {
            const Vec2 at = touch.getLocation();
            heard.emplace_back(touch.getFinger(),
                               fmt::format("{} {:.0f},{:.0f}", phase, at.x, at.y));
            return true;
        };
    };
    input().addTouchListener(
        scene(), {.began = noting("down"), .moved = noting("move"), .ended = noting("up")});

    // Shares of the window become world units: half of 640 is 320, and a quarter of the way down
    // 960 is 720 up.
    finger(SDL_FINGERDOWN, 0, 0.5F, 0.25F);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 30);
    finger(SDL_FINGERDOWN, 1, 0.25F, 0.75F);
    finger(SDL_FINGERMOTION, 0, 0.75F, 0.25F);
    finger(SDL_FINGERUP, 0, 0.75F, 0.25F);
    mouse(SDL_MOUSEBUTTONUP, 10, 30);
    finger(SDL_FINGERUP, 1, 0.25F, 0.75F);

    // The entries are indexed below, so a wrong count has to stop the test here. The finger
    // numbers are read from the presses because only their being different matters, not their
    // values.
    ASSERT_EQ(heard.size(), 7U);
    const int first = heard[0].first;
    const int second = heard[2].first;
    const int mouseFinger = heard[1].first;
    EXPECT_EQ(std::set({first, second, mouseFinger}).size(), 3U);
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{first, "down 320,720"},
                                                               {mouseFinger, "down 20,900"},
                                                               {second, "down 160,240"},
                                                               {first, "move 480,720"},
                                                               {first, "up 480,720"},
                                                               {mouseFinger, "up 20,900"},
                                                               {second, "up 160,240"}}));
}

TEST_F(PlatformTest, InTheBackgroundOnlyTheWallClockMoves) {
    int ticks = 0;
    scene()->schedule("tick", 0, [&](float) { ++ticks; });
    running().enterBackground();
    run(5);
    running().enterForeground();
    step();
    // The frame after the return ticks once; the five seconds away are not made up for.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(wallClock().seconds(), kStartOfTest + 5);
}

TEST_F(PlatformTest, QuittingKeepsLastWordsAndLeavesNothingAlive) {
    const std::size_t before = Object::liveCount();
    // The listener runs while the engine shuts down, so the value must still be saved after it.
    // The node was added after the count was taken and has to be gone with the old engine.
    events().listen(add<Node>(), kQuitEvent, [] { settings().setInt("coins", 3); });
    restart();
    EXPECT_EQ(settings().getInt("coins"), 3);
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
