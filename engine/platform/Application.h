// What the engine asks of a game, and tells it. All on the main thread. The last three moments are
// also sent as custom events (engine/input/Events.h).
#pragma once

#include <string>

namespace engine {

struct SurfaceRequest {
    std::string title;
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
public:
    virtual ~Application() = default;

    // Asked before the window exists.
    virtual SurfaceRequest surface() const { return {}; }
    // Every service is ready: set the design size and show the first scene. False gives up.
    virtual bool onLaunch() = 0;
    // The engine itself stops and restarts the frames and the sound.
    virtual void onBackground() {}
    virtual void onForeground() {}
    // After this the running scene leaves the stage, and then the settings are flushed.
    virtual void onQuit() {}
};

}  // namespace engine
