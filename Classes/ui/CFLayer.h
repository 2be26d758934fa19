// The base of every screen: a background, a content and a UI layer, and a turn at the back key
// for as long as it is on stage.
#pragma once

#include "Classes/ui/KeypadDispatchCenter.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>

class CFLayer : public engine::Layer, public KeypadDelegate {
public:
    static constexpr int kBgLayerDepth = 0;
    static constexpr int kContentLayerDepth = 50;
    static constexpr int kUILayerDepth = 100;

    bool init();

    engine::Layer* getBgLayer() const { return bgLayer_; }
    engine::Layer* getContentLayer() const { return contentLayer_; }
    engine::Layer* getUILayer() const { return uiLayer_; }
    // A null node, such as a picture that did not load, is passed over. Without a tag the node
    // keeps its own.
    void addToBgLayer(engine::Node* node, int zOrder = 0, int tag = kNoTag);
    void addToContentLayer(engine::Node* node, int zOrder = 0, int tag = kNoTag);
    void addToUILayer(engine::Node* node, int zOrder = 0, int tag = kNoTag);

    virtual void setBackFunc(std::function<bool()> handler) { backFunc_ = std::move(handler); }
    bool onBackKeyDown() override;

    static bool isNodeVisiable(const engine::Node* node);

    void onEnter() override;
    void onExit() override;

private:
    engine::Layer* addLayer(int zOrder);

    engine::Ref<engine::Layer> bgLayer_;
    engine::Ref<engine::Layer> contentLayer_;
    engine::Ref<engine::Layer> uiLayer_;
    std::function<bool()> backFunc_;
};

// A new scene whose only child is the screen, named after its class; empty if the screen is null.
//
//     Scene* SpaScene::createScene() { return sceneWithScreen(create(), "SpaScene"); }
engine::Scene* sceneWithScreen(engine::Node* screen, std::string className);
