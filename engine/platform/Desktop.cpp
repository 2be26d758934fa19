/*
 * Plays the game in a loop on one thread: it empties SDL's event queue, then runs a frame or waits
 * in the background, until a quit is asked for. Window and quit events steer the loop itself, and
 * the others go on to `DesktopInput`. Two values cross threads: the atomic covered flag, which the
 * loop reads each turn, and the window's center, which it publishes under a mutex.
 */
#include "engine/platform/Desktop.h"

#include "engine/base/Log.h"
#include "engine/platform/DesktopInput.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall, such as a scene being built, animations go on rather than jump.
constexpr float kLongestFrameSeconds = 0.1F;
// Neither `setCovered` nor `requestQuit` wakes the wait in `idle`, so without an event the loop
// may notice them this much late.
constexpr int kIdleMilliseconds = 100;

std::atomic<bool> isCovered = false;
std::mutex windowCenterMutex;
std::optional<Vec2> windowCenter;

class DesktopLoop {
public:
    explicit DesktopLoop(Engine& engine) : engine_(engine) {}

    void run() {
        for (pollEvents(); !isQuitRequested(); pollEvents()) {
            if (minimized_ || isCovered) {
                idle();
            } else {
                runFrame();
            }
        }
    }

private:
    void pollEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                requestQuit();
            } else if (event.type == SDL_WINDOWEVENT) {
                noteWindowEvent(event.window.event);
            } else {
                input_.handle(event, engine_.window().size());
            }
        }
        publishWindowCenter();
    }

    void publishWindowCenter() {
        const Window& window = engine_.window();
        const Vec2 center = window.position() + window.size().center();
        const std::scoped_lock lock(windowCenterMutex);
        windowCenter = minimized_ ? std::nullopt : std::optional(center);
    }

    void noteWindowEvent(int kind) {
        if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) {
            minimized_ = true;
        } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_SHOWN) {
            minimized_ = false;
        } else if (kind == SDL_WINDOWEVENT_EXPOSED && engine_.isInBackground()) {
            // No frame is coming to repair what a dialog has wiped.
            director().draw();
            engine_.window().present();
        }
    }

    // The null event leaves whatever ends the wait in the queue for the next `pollEvents`. Moving
    // `lastFrame_` along keeps the time spent waiting out of the first frame after it.
    void idle() {
        engine_.enterBackground();
        SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        lastFrame_ = Clock::now();
    }

    // Not every display makes `present` wait, so the loop keeps its own beat.
    void runFrame() {
        engine_.enterForeground();
        const Clock::time_point now = Clock::now();
        const Seconds passed = now - std::exchange(lastFrame_, now);
        engine_.step(std::min(passed.count(), kLongestFrameSeconds));

        const Clock::duration interval =
            Clock::duration(std::chrono::seconds(1)) / std::max(director().getFramesPerSecond(), 1);
        // Each frame is due one interval after the one before, about 16.7 ms at 60 frames a
        // second, so short and slightly long frames even out. Once the due time has passed, the
        // beat starts again from now, and a stall brings no burst of hurried frames.
        nextFrame_ = std::max(nextFrame_ + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    Engine& engine_;
    DesktopInput input_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = Clock::now();
    bool minimized_ = false;
};

}  // namespace

int runDesktop(Application& application, const EngineOptions& options) {
    const std::unique_ptr<Engine> engine = Engine::start(options, application.surface());
    if (!engine) {
        return EXIT_FAILURE;
    }
    // The engine notes the application before it calls `onLaunch`, so a refused launch still ends
    // with `onQuit` when `engine` is destroyed here.
    if (!engine->launch(application)) {
        logError("the game could not start");
        return EXIT_FAILURE;
    }
    DesktopLoop(*engine).run();
    return EXIT_SUCCESS;
}

void setCovered(bool covered) {
    isCovered = covered;
}

std::optional<Vec2> getWindowCenter() {
    const std::scoped_lock lock(windowCenterMutex);
    return windowCenter;
}

}  // namespace engine
