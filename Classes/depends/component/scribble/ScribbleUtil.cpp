/*
 * Stateless helpers, reached through one shared constant instance. They space the points of a
 * stroke, build and hand out shader programs, and read colours back from images or drawn sprites.
 */
#include "Classes/depends/component/scribble/ScribbleUtil.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/GlError.h"
#include "engine/render/Program.h"
#include "engine/scene/RenderTexture.h"

#include <algorithm>

using namespace engine;

const ScribbleUtil* ScribbleUtil::getInstance() {
    static const ScribbleUtil instance;
    return &instance;
}

std::vector<Vec2> ScribbleUtil::interpolate(Vec2 from, Vec2 to, float step) const {
    const float length = from.distanceTo(to);
    const int stride = std::max(1, static_cast<int>(step));
    std::vector<Vec2> points;
    // A length of 10 with a step of 4 gives points at 0, 4 and 8. A length under 1 gives none,
    // which also keeps the division away from a zero length.
    for (int along = 0; along < static_cast<int>(length); along += stride) {
        points.push_back(from + (to - from) * (along / length));
    }
    return points;
}

Program* ScribbleUtil::loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                     const std::string& name) const {
    const Ref<Program> program = makeRef<Program>(vertexSource, fragmentSource);
    if (const unsigned error = takeGlError(); error != 0) {
        logError("OpenGL error 0x{:04X} in {} {} {}", error, __FILE__, __func__, __LINE__);
    }
    if (program) {
        // The cache's hold keeps the program alive after the local reference ends, so the plain
        // pointer can be returned.
        programCache().add(name, program);
    }
    return program;
}

void ScribbleUtil::setGLProgram(Node* node, Program* program) const {
    if (node == nullptr) {
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setProgram(program);
    }
    // Nodes that are not sprites take no program themselves, but the sprites below them are still
    // reached.
    for (Node* child : node->getChildren()) {
        setGLProgram(child, program);
    }
}

std::string ScribbleUtil::createUniqueGLProgramName(std::string_view prefix,
                                                    const void* owner) const {
    // The owner's address tells live owners apart; once an owner is destroyed, a later one may get
    // the same address and so the same name.
    return fmt::format("{}{}", prefix, owner);
}

Color ScribbleUtil::getColor(const Image& image, Vec2 point) const {
    if (image.isEmpty()) {
        return kTransparent;
    }
    const int column = std::clamp(static_cast<int>(point.x), 0, image.width() - 1);
    // Image rows count from the top and `point` from the bottom. In an image 100 high, y 30 is row
    // 70, and y 0 gives 100, which is clamped to 99.
    const int row = std::clamp(static_cast<int>(image.height() - point.y), 0, image.height() - 1);
    return image.at(column, row);
}

Image ScribbleUtil::getImage(const Sprite* sprite, Vec2 scale) const {
    const Size full = sprite->getContentSize();
    const Size size(full.width * scale.x, full.height * scale.y);
    if (sprite->getTexture() == nullptr || size.width < 1 || size.height < 1) {
        return {};
    }
    const Ref<RenderTexture> sheet = makeRef<RenderTexture>(size);
    if (!sheet) {
        return {};
    }
    // A fresh sprite is drawn so that the original's position, rotation and opacity stay out of
    // the picture. Anchored at its lower left corner, it fills the sheet exactly.
    const Ref<Sprite> copy = makeRef<Sprite>(sprite->getTexture(), sprite->getTextureRect());
    copy->setAnchorPoint({});
    copy->setScale(scale.x, scale.y);
    sheet->begin();
    sheet->drawNode(copy);
    sheet->end();
    return sheet->readPixels();
}

std::int64_t ScribbleUtil::getCurrentTimeByMicroseconds() const {
    return wallClock().milliseconds();
}
