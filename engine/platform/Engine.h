// The running engine: one at a time, on the thread that started it. `runDesktop` drives it for a
// player; tests, scripts and the benchmark drive it themselves:
//
//     auto engine = Engine::start({.assetRoot = assets, .headless = true, .seed = 1, .clock = 0});
//     engine->launch(game);
//     input().touchDown(0, {320, 480});
//     engine->step(Engine::kFrameSeconds, Engine::Drawing::Skip);
//     engine->screenshot().savePng("shot.png");
//
// Destroying it quits the game in good order.
#pragma once

#include "engine/platform/Application.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Window;

struct EngineOptions {
    std::string assetRoot{};
    // Holds "settings.json"; made if missing. Empty keeps the settings in memory.
    std::string homeFolder{};
    // In pixels. A real window shrinks, keeping its shape, until it fits the display.
    int width = 640;
    int height = 960;
    // No display and no sound; pictures loading in the background arrive at the next frame.
    bool headless = false;
    // Unset, they come from the system. A set clock (seconds since the epoch) moves with the
    // frames.
    std::optional<std::uint64_t> seed{};
    std::optional<std::int64_t> clock{};
};

struct EngineStats {
    std::size_t liveObjects = 0;
    std::size_t textureBytes = 0;
    // These three count from the start of the last drawn frame.
    int drawCalls = 0;
    double secondsInGl = 0;
    double screenfuls = 0;
};

class Engine {
public:
    enum class Drawing { Draw, Skip };
    static constexpr float kFrameSeconds = 1.0F / 60;

    // Null, with the reason in the log, when there is no GL to be had.
    static std::unique_ptr<Engine> start(const EngineOptions& options,
                                         const SurfaceRequest& surface = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The application must outlive the engine. Tests of single nodes need none.
    bool launch(Application& application);

    // One frame. In the background only a set clock moves.
    void step(float seconds = kFrameSeconds, Drawing drawing = Drawing::Draw);
    // Draws the present state, without moving time, and gives it upright and opaque.
    Image screenshot();
    EngineStats stats() const;

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    Window& window() { return *window_; }

private:
    Engine(std::unique_ptr<Window> window, bool headless);

    std::unique_ptr<Window> window_;
    Application* application_ = nullptr;
    bool headless_;
    bool inBackground_ = false;
};

// From any thread: asks whoever drives the engine to stop after this frame.
void requestQuit();
bool isQuitRequested();

}  // namespace engine
