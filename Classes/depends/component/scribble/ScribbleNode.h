// A paint canvas, centred on the node's origin, and the brush that paints it.
//
//     auto* page = ScribbleNode::create({200, 200});
//     page->useTarget("rainbow.png");
//     page->useBrush("round.png", Scribble::BrushType::Replace);
//     page->paint(from, to);  // the rainbow shows along this line
#pragma once

#include "Classes/depends/component/scribble/Scribble.h"

#include <map>
#include <memory>

class ScribbleNode : public engine::Node {
public:
    using BrushType = Scribble::BrushType;

    // Null for a size under one pixel.
    static ScribbleNode* create(engine::Size size) { return engine::create<ScribbleNode>(size); }
    ScribbleNode();
    bool init(engine::Size size);

    Scribble* getScribble() const { return scribble_.get(); }
    engine::RenderTexture* getCanvas() const { return canvas_; }
    engine::Size getCanvasSize() const { return canvasSize_; }

    // An empty path changes nothing. A picture that cannot be loaded leaves the old one.
    bool useBrush(const std::string& path, BrushType type, float scale = 1);
    bool useBrush(BrushType type);
    void setBrushSolid(bool solid, float rate) { scribble_->setTargetSolid(solid, rate); }
    void setBrushAlphaTestValue(float alpha) { scribble_->setBrushAlphaTestValue(alpha); }
    void setAntiAliasingBrush(bool soft) { scribble_->setAntiAliasingBrush(soft); }

    // Targets are kept by path, centred on the canvas unless told. These answer false for a
    // picture that cannot be loaded; using one leaves nothing to paint with.
    bool addTarget(const std::string& path);
    bool addTarget(const std::string& path, engine::Vec2 position);
    bool useTarget(const std::string& path);
    bool useTarget(const std::string& path, engine::Vec2 position);
    bool useTarget(engine::Sprite* target);
    bool useTarget(engine::Sprite* target, engine::Vec2 position);

    void paint(engine::Vec2 point) { scribble_->paint(nullptr, canvas_, toCanvasSpace(point)); }
    void paint(engine::Vec2 from, engine::Vec2 to);
    void paint(std::vector<engine::Vec2> points);
    // Draws a whole picture at the canvas's lower left, without the brush.
    void paint(const std::string& path);

    // Empty, opaque and untinted.
    bool resetCanvas();
    void antiAliasing() { Scribble::antiAliasing(canvas_); }
    void disAntiAliasing() { Scribble::disAntiAliasing(canvas_); }

protected:
    explicit ScribbleNode(std::unique_ptr<Scribble> scribble);

    // From the points that `paint` is given to the space in which the canvas is placed.
    virtual engine::Vec2 toCanvasSpace(engine::Vec2 point) const { return point; }

private:
    engine::Sprite* findTarget(const std::string& path) const;

    std::map<std::string, engine::Ref<engine::Sprite>> targets_;
    engine::Ref<engine::RenderTexture> canvas_;
    engine::Size canvasSize_;
    std::unique_ptr<Scribble> scribble_;
};
