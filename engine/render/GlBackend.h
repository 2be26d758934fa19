// Turns a draw queue into GL calls. It sets all the state that it relies on each time, so the
// rest of engine/render may bind what it likes in between.
#pragma once

#include "engine/render/DrawQueue.h"

#include <map>

namespace engine {

// The screen, or a render target.
struct Surface {
    RenderTarget* target = nullptr;
    Size points;
    Size pixels;
};

class GlBackend {
public:
    // False if the engine's own programs cannot be built.
    bool init();

    // Keeps only the pixels whose alpha is above the threshold.
    Program* maskProgram(float alphaThreshold);

    // Gives the number of draw calls made.
    int submit(DrawQueue& queue, const Surface& surface);
    static Image readPixels(const Surface& surface);
    static void finish();

private:
    void drawTriangles(const Batch& batch, const DrawQueue& queue, const Surface& surface);

    Ref<Program> textured_;
    Ref<Program> plain_;
    std::map<float, Ref<Program>> maskPrograms_;
};

}  // namespace engine
