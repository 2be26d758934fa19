// The window and its GL context; headless, a surface that nobody sees.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Engine.h"

#include <memory>

struct SDL_Window;

namespace engine {

class Window {
public:
    // Null, with the reason in the log, on failure.
    static std::unique_ptr<Window> open(const EngineOptions& options,
                                        const SurfaceRequest& surface);

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Mouse positions are in the window's units, which on a fine screen are not pixels.
    Size size() const;
    Size pixelSize() const;
    // Of its top left corner, from the desktop's.
    Vec2 position() const;
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

// The largest size, up to `wanted` and of its shape, that fits the room.
Size fitInto(Size wanted, Size room);

}  // namespace engine
