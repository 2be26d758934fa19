#include "engine/platform/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Unloading Mesa makes all that it keeps for the life of the process look leaked.
void keepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    for (const char* library :
         {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
#endif
}

// Software GL takes megabytes for each pass and frees them after it. Unless the heap keeps some in
// hand, they go back to the system every time, which doubles the cost of a brush stroke.
void keepHeapInHand() {
#ifdef __GLIBC__
    constexpr int kSpareBytes = 48 << 20;
    mallopt(M_TOP_PAD, kSpareBytes);
#endif
}

bool startVideo(bool headless) {
    keepDriverLoaded();
    keepHeapInHand();
    const bool driverIsChosen = headless || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // With no display SDL settles for a driver that shows nothing.
    if (!driverIsChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_SetError("there is no display");
        return false;
    }
    return true;
}

void requestSurface(const SurfaceRequest& surface) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, surface.redBits},
        {SDL_GL_GREEN_SIZE, surface.greenBits},
        {SDL_GL_BLUE_SIZE, surface.blueBits},
        {SDL_GL_ALPHA_SIZE, surface.alphaBits},
        {SDL_GL_DEPTH_SIZE, surface.depthBits},
        {SDL_GL_STENCIL_SIZE, surface.stencilBits}};
    for (const auto& [attribute, value] : attributes) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

Size chooseSize(const EngineOptions& options) {
    constexpr int kTitleBarHeight = 48;
    const Size wanted(options.width, options.height);
    SDL_Rect room;
    if (options.headless || SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return wanted;
    }
    return fitInto(wanted, {room.w, room.h - kTitleBarHeight});
}

}  // namespace

Size fitInto(Size wanted, Size room) {
    const float scale = std::min({1.0F, room.width / wanted.width, room.height / wanted.height});
    // Whole steps of the shape in lowest terms keep it exactly, if they are fine enough.
    constexpr float kFewestSteps = 16;
    const auto steps = static_cast<float>(
        std::gcd(static_cast<int>(wanted.width), static_cast<int>(wanted.height)));
    if (steps * scale >= kFewestSteps) {
        return wanted / steps * std::floor(steps * scale);
    }
    return {std::floor(wanted.width * scale), std::floor(wanted.height * scale)};
}

std::unique_ptr<Window> Window::open(const EngineOptions& options, const SurfaceRequest& surface) {
    if (std::min(options.width, options.height) <= 0 ||
        std::max(options.width, options.height) > Image::kMaxSide) {
        logError("a window cannot be {} by {} pixels", options.width, options.height);
        return nullptr;
    }
    auto window = std::make_unique<Window>();
    if (startVideo(options.headless)) {
        requestSurface(surface);
        const Size size = chooseSize(options);
        window->window_ =
            SDL_CreateWindow(surface.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.width), static_cast<int>(size.height),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window->window_ != nullptr) {
        window->context_ = SDL_GL_CreateContext(window->window_);
    }
    if (window->context_ == nullptr) {
        logError("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    return window;
}

Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

Vec2 Window::position() const {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
