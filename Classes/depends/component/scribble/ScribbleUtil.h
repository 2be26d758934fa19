// What the brushes share: spacing a stroke's stamps, building programs, and reading pixels.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Program;
class Sprite;
}  // namespace engine

class ScribbleUtil {
public:
    static const ScribbleUtil* getInstance();

    // A point every `step` (at least 1) from `from`. `to` is left for the next segment.
    std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step) const;

    // Puts the program in the engine's cache under `name`; null if it does not build.
    engine::Program* loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                   const std::string& name) const;
    // On the node and on every sprite below it.
    void setGLProgram(engine::Node* node, engine::Program* program) const;
    std::string createUniqueGLProgramName(std::string_view prefix, const void* owner) const;

    // `point` counts from the lower left, and is clamped into the image.
    engine::Color getColor(const engine::Image& image, engine::Vec2 point) const;
    // The sprite's picture, drawn at `scale`, whatever the sprite's own placement and opacity.
    engine::Image getImage(const engine::Sprite* sprite, engine::Vec2 scale = {1, 1}) const;

    // Despite its name, in milliseconds.
    std::int64_t getCurrentTimeByMicroseconds() const;
};
