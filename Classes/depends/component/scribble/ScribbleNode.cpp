/*
 * Joins a canvas, a brush and a store of target pictures. `init` must succeed before painting,
 * since it makes the canvas that the strokes go to. Choosing a brush or a target only changes the
 * state of `scribble_`; the `paint` calls that take points then map them with `toCanvasSpace` and
 * let the brush stamp them.
 */
#include "Classes/depends/component/scribble/ScribbleNode.h"

#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kSameScale = 0.001F;

// Answers with the cached texture itself when the scale is within 0.001 of 1; otherwise the
// picture is redrawn at the new size into a texture of its own. A 64 pixel brush at 0.5 becomes 32
// pixels wide; at 0.01 it would be 0.64, under one pixel, so the image is empty and the result
// null.
Texture* loadBrush(const std::string& path, float scale) {
    Texture* texture = textureCache().load(path);
    if (texture == nullptr || std::abs(scale - 1) <= kSameScale) {
        return texture;
    }
    const Image image =
        ScribbleUtil::getInstance()->getImage(create<Sprite>(texture), {scale, scale});
    Texture* scaled = image.isEmpty() ? nullptr : create<Texture>(image);
    if (scaled != nullptr) {
        scaled->setFilter(Texture::Filter::Nearest);
    }
    return scaled;
}

}  // namespace

ScribbleNode::ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(engine::create<Sprite>())) {}

ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> scribble) : scribble_(std::move(scribble)) {
    // The shader goes first: a new `Scribble` expects it before anything else is set.
    scribble_->setBrushShader();
    scribble_->setBrushType(BrushType::Replace);
}

bool ScribbleNode::init(Size size) {
    canvas_ = makeRef<RenderTexture>(size);
    if (!canvas_) {
        return false;
    }
    canvasSize_ = size;
    addChild(canvas_);
    setContentSize(size);
    return true;
}

bool ScribbleNode::useBrush(const std::string& path, BrushType type, float scale) {
    logInfo("Warning: Dot use this function frequently");
    if (path.empty()) {
        return false;
    }
    Texture* texture = loadBrush(path, scale);
    if (check(texture != nullptr, "brush is null")) {
        scribble_->setBrush(texture);
    }
    // The type is applied even if the picture failed to load, so the old brush may go on with a
    // new type.
    return useBrush(type);
}

bool ScribbleNode::useBrush(BrushType type) {
    scribble_->setBrushType(type);
    return true;
}

bool ScribbleNode::addTarget(const std::string& path) {
    return addTarget(path, canvasSize_.center());
}

bool ScribbleNode::addTarget(const std::string& path, Vec2 position) {
    // A path already held keeps its sprite and its place; the new position is not looked at here.
    if (targets_.contains(path)) {
        return true;
    }
    Ref<Sprite> target = makeRef<Sprite>(path);
    if (!target) {
        return false;
    }
    target->setPosition(position);
    targets_.emplace(path, std::move(target));
    return true;
}

bool ScribbleNode::useTarget(const std::string& path) {
    addTarget(path);
    // The answer of `addTarget` can be ignored: after a failed load the lookup gives null, which
    // clears the target and makes this false.
    return useTarget(findTarget(path));
}

bool ScribbleNode::useTarget(const std::string& path, Vec2 position) {
    addTarget(path, position);
    // The position is passed again because `addTarget` skips a known path. The kept sprite itself
    // moves, so a later `useTarget` with the path alone finds it at this place.
    return useTarget(findTarget(path), position);
}

bool ScribbleNode::useTarget(Sprite* target) {
    scribble_->setTarget(target);
    return target != nullptr;
}

bool ScribbleNode::useTarget(Sprite* target, Vec2 position) {
    if (target != nullptr) {
        target->setPosition(position);
    }
    return useTarget(target);
}

void ScribbleNode::paint(Vec2 from, Vec2 to) {
    scribble_->paint(nullptr, canvas_, toCanvasSpace(from), toCanvasSpace(to));
}

void ScribbleNode::paint(std::vector<Vec2> points) {
    // `points` is the method's own copy, so it can be converted in place.
    for (Vec2& point : points) {
        point = toCanvasSpace(point);
    }
    scribble_->paint(nullptr, canvas_, points);
}

void ScribbleNode::paint(const std::string& path) {
    if (const Ref<Sprite> picture = makeRef<Sprite>(path)) {
        // With the anchor at its lower left corner, the picture starts at the canvas's corner
        // instead of being centred on it.
        picture->setAnchorPoint({});
        canvas_->begin();
        canvas_->drawNode(picture);
        canvas_->end();
    }
}

bool ScribbleNode::resetCanvas() {
    // Opacity and tint belong to the sprite that shows the canvas, not to its pixels, so clearing
    // alone would leave a faded canvas invisible.
    canvas_->getSprite()->setOpacity(255);
    canvas_->getSprite()->setColor(kWhite);
    canvas_->clear();
    return true;
}

Sprite* ScribbleNode::findTarget(const std::string& path) const {
    const auto found = targets_.find(path);
    return found == targets_.end() ? nullptr : found->second.get();
}
