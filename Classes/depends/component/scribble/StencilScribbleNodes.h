// Canvases whose paint stays inside something: a shape, or one region of a colouring page.
// Their pictures are centred on the canvas unless given a position.
#pragma once

#include "Classes/depends/component/scribble/ScribbleNode.h"

class ScribblePattern;
class ScribbleShape;

class ScribbleShapeNode : public ScribbleNode {
public:
    static ScribbleShapeNode* create(engine::Size size) {
        return engine::create<ScribbleShapeNode>(size);
    }
    ScribbleShapeNode();

    void setShape(const std::string& path) { setShape(path, getCanvasSize().center()); }
    void setShape(const std::string& path, engine::Vec2 position);
    void useTargetColor(engine::ColorF color);

private:
    ScribbleShape& brush() const;
};

class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(engine::Size size) {
        return engine::create<ScribblePatternNode>(size);
    }
    ScribblePatternNode();

    void setPattern(const std::string& path) { setPattern(path, getCanvasSize().center()); }
    void setPattern(const std::string& path, engine::Vec2 position);
    // Empty until there is a pattern.
    const engine::Image& getPatternImage() const { return patternImage_; }
    // Chooses the region: all pixels of the pattern that have this colour.
    void setPatternColor(engine::ColorF color);
    void setTolerance(int tolerance);

    using ScribbleNode::useTarget;
    void useTarget(engine::ColorF color);

private:
    ScribblePattern& brush() const;

    engine::Image patternImage_;
};

// Shows the page's line drawing over the paint, and finds the region under a finger by it.
class ScribbleWireframeNode : public ScribblePatternNode {
public:
    static ScribbleWireframeNode* create(engine::Size size) {
        return engine::create<ScribbleWireframeNode>(size);
    }

    void setWireframe(engine::Node* wireframe, engine::Vec2 position);
    engine::Color getPatternColor(engine::Vec2 worldPoint) const;

    using ScribblePatternNode::setPatternColor;
    void setPatternColor(engine::Vec2 worldPoint);

private:
    engine::Weak<engine::Node> wireframe_;
};
