/*
 * Owns one headless run of the game and gives scripts and the monkey their hands and ears. The
 * constructor listens to the log, starts the engine and then listens for sounds; launch has to
 * follow before the game itself runs. Every touch, key and wait goes through step, which settles
 * the host and then advances the engine by one frame, so time passes only when a caller asks for
 * it. Log lines and sounds gather here for later questions.
 */
#include "tests/playtest/runner/PlayedGame.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "tests/playtest/runner/Script.h"
#include "tests/support/ScriptedHost.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace playtest {

namespace {

constexpr float kStrokeStep = 30;
constexpr int kTapFrames = 3;

}  // namespace

PlayedGame::PlayedGame(const GameOptions& options) : home_(options.home) {
    // Comes before the engine starts, so that the lines of the start are kept as well.
    watchLog();
    ScriptedHost::get().setStorageFolder(home_);
    engine_ = Engine::start({.assetRoot = ScriptedHost::builtAssets(),
                             .homeFolder = home_,
                             .width = options.width,
                             .height = options.height,
                             .headless = true,
                             .seed = options.seed,
                             .clock = options.clock},
                            app_.surface());
    if (!engine_) {
        // The destructor does not run when a constructor throws, and the sink holds a pointer to
        // this object.
        setLogSink({});
        throw Failure("the engine did not start");
    }
    audio().setObserver([this](const std::string& path) { sounds_.insert(path); });
}

PlayedGame::~PlayedGame() {
    // The engine goes first, while the sink and the observer can still take what it reports on its
    // way out.
    engine_.reset();
    audio().setObserver({});
    setLogSink({});
}

void PlayedGame::watchLog() {
    const bool verbose = std::getenv("ENGINE_LOG") != nullptr;
    setLogSink([this, verbose](LogLevel level, std::string_view line) {
        const std::lock_guard lock(logMutex_);
        lines_.emplace_back(line);
        // The insertion succeeds only the first time, so a complaint that repeats is printed once.
        // Lines at Info level never enter the set.
        const bool isNewComplaint = level != LogLevel::Info && complaints_.emplace(line).second;
        if (verbose || isNewComplaint) {
            fmt::print(stderr, "{}\n", line);
        }
    });
}

bool PlayedGame::hasLogged(std::string_view text) const {
    const std::lock_guard lock(logMutex_);
    return std::ranges::any_of(lines_,
                               [&](const auto& line) { return line.find(text) != line.npos; });
}

std::set<std::string> PlayedGame::getComplaints() const {
    const std::lock_guard lock(logMutex_);
    // Works on a copy, so the allowed lines are left out of the answer but stay on record.
    std::set<std::string> complaints = complaints_;
    for (const std::string& allowed : allowed_) {
        std::erase_if(complaints,
                      [&](const auto& line) { return line.find(allowed) != line.npos; });
    }
    return complaints;
}

void PlayedGame::launch() {
    // A second call does nothing, so callers need not know whether the game is already running.
    if (std::exchange(launched_, true)) {
        return;
    }
    ScriptedHost::get().registerServices();
    if (!engine_->launch(app_)) {
        throw Failure("the game did not launch");
    }
    step();
}

void PlayedGame::step(Engine::Drawing drawing) {
    ScriptedHost::get().settle();
    engine_->step(Engine::kFrameSeconds, drawing);
}

void PlayedGame::wait(double seconds) {
    // Rounded to whole frames, so a time below half a frame steps none.
    for (long frame = std::lround(seconds / Engine::kFrameSeconds); frame > 0; --frame) {
        step();
    }
}

bool PlayedGame::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (long frame = std::lround(seconds / Engine::kFrameSeconds); frame > 0; --frame) {
        if (condition()) {
            return true;
        }
        step();
    }
    // Checked once more after the last frame, so a condition that this frame fulfilled still
    // counts.
    return condition();
}

void PlayedGame::down(int finger, Vec2 point) {
    input().touchDown(finger, point);
    step();
}

void PlayedGame::move(int finger, Vec2 point) {
    input().touchMove(finger, point);
    step();
}

void PlayedGame::up(int finger) {
    input().touchUp(finger);
    step();
}

void PlayedGame::tap(Vec2 point) {
    down(0, point);
    // Together with the frames of down and up, a tap takes five frames.
    wait(kTapFrames * Engine::kFrameSeconds);
    up(0);
}

void PlayedGame::stroke(const std::vector<Vec2>& points) {
    // Needs at least one point. The first goal is the starting point itself, so it causes no move.
    Vec2 at = points.front();
    down(0, at);
    for (const Vec2 goal : points) {
        while (at != goal) {
            const Vec2 way = goal - at;
            // A way of 70 is covered in moves of 30, 30 and 10. The last one takes the goal
            // itself, because a computed point might miss it by a rounding error and the loop
            // would not end.
            at = way.length() <= kStrokeStep ? goal : at + way.normalized() * kStrokeStep;
            move(0, at);
        }
    }
    up(0);
}

void PlayedGame::pressBack() {
    // Press and release both reach the input before the one frame that follows.
    input().keyDown(Key::Back);
    input().keyUp(Key::Back);
    step();
}

}  // namespace playtest
