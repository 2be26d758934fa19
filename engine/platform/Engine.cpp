/*
 * Starts the engine's services, moves them a frame at a time and shuts them down. `start` opens
 * the window first, since the renderer needs its GL context; `step` then advances the clock, the
 * loads, the director and the picture, and does less while in the background. The services are
 * reached through global accessors, so what one engine leaves in them would meet the next.
 */
#include "engine/platform/Engine.h"

#include "engine/action/FrameAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <atomic>
#include <random>

namespace engine {
namespace {

std::atomic<bool> quitRequested = false;

void openStorage(const EngineOptions& options) {
    files().setAssetRoot(options.assetRoot);
    files().setHomeFolder(options.homeFolder);
    if (options.homeFolder.empty()) {
        settings().open("");
    } else {
        createFolder(options.homeFolder);
        settings().open(files().getHomeFolder() + "settings.json");
    }
}

void setTimeAndChance(const EngineOptions& options) {
    if (options.clock) {
        wallClock().set(*options.clock);
    } else {
        wallClock().followSystem();
    }
    rng().seed(options.seed ? *options.seed : std::random_device()());
}

void emptyCaches() {
    animationCache().clear();
    spriteFrameCache().clear();
    programCache().clear();
    textureCache().clear();
}

}  // namespace

std::unique_ptr<Engine> Engine::start(const EngineOptions& options, const SurfaceRequest& surface) {
    std::unique_ptr<Window> window = Window::open(options, surface);
    if (!window) {
        return nullptr;
    }
    if (!renderer().open(window->pixelSize())) {
        // Closed while `window` still holds the GL context, which goes only on return.
        renderer().close();
        return nullptr;
    }
    // The flag outlives an engine: a quit asked of an earlier one would stop this one at once.
    quitRequested = false;
    openStorage(options);
    setTimeAndChance(options);
    audio().open(!options.headless);
    director().open(window->pixelSize());
    return std::unique_ptr<Engine>(new Engine(std::move(window), options.headless));
}

Engine::Engine(std::unique_ptr<Window> window, bool headless)
    : window_(std::move(window)), headless_(headless) {}

// The order matters. The game and its listeners hear of the quit before the director closes.
// Settings are flushed after the scene has gone, so changes made on the way out are kept. The pool
// is drained again for what the caches let go, and the renderer closes while `window_`, destroyed
// after this body, still has its context.
Engine::~Engine() {
    input().dropPending();
    input().cancelTouches();
    if (application_ != nullptr) {
        application_->onQuit();
    }
    events().send(kQuitEvent);
    director().close();
    scheduler().dropPosted();
    drainReleasePool();
    settings().flush();

    input().setBlocked(false);
    input().setMultiTouch(true);
    audio().close();
    emptyCaches();
    drainReleasePool();
    renderer().close();
}

bool Engine::launch(Application& application) {
    application_ = &application;
    return application.onLaunch();
}

void Engine::step(float seconds, Drawing drawing) {
    wallClock().advance(seconds);
    if (inBackground_) {
        // Input that arrives meanwhile must not pile up and reach the game on its return.
        input().dropPending();
        return;
    }
    textureCache().deliverLoads(headless_);
    director().tick(seconds);
    if (drawing == Drawing::Draw) {
        director().draw();
        if (!headless_) {
            window_->present();
        }
    }
    // Last, so that what the tick left in the pool lives through the drawing.
    drainReleasePool();
}

Image Engine::screenshot() {
    director().draw();
    Image image = renderer().readPixels();
    image.flipRows();
    for (Color& pixel : image.pixels()) {
        pixel.a = 255;
    }
    return image;
}

EngineStats Engine::stats() const {
    const RenderStats& drawn = renderer().getStats();
    return {Object::liveCount(), Texture::totalBytes(), drawn.drawCalls, drawn.secondsInGl,
            drawn.screenfuls};
}

void Engine::enterBackground() {
    // The desktop loop calls this on every idle turn; only the first call after a spell in the
    // foreground acts.
    if (std::exchange(inBackground_, true)) {
        return;
    }
    input().dropPending();
    input().cancelTouches();
    if (application_ != nullptr) {
        application_->onBackground();
    }
    events().send(kBackgroundEvent);
    audio().setSuspended(true);
    // After the handlers, so that settings they change are saved too.
    settings().flush();
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground_, false)) {
        return;
    }
    input().dropPending();
    audio().setSuspended(false);
    if (application_ != nullptr) {
        application_->onForeground();
    }
    events().send(kForegroundEvent);
}

void requestQuit() {
    quitRequested = true;
}

bool isQuitRequested() {
    return quitRequested;
}

}  // namespace engine
