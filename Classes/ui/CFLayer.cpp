/*
 * Stacks three layers by depth, background under content under UI, and sends nodes to them through
 * one helper. The layers exist only once init has run, so nothing can be added before it. init
 * also clears the back handler, so setBackFunc has to come later.
 */
#include "Classes/ui/CFLayer.h"

using namespace engine;

namespace {

void addTo(Layer* layer, Node* node, int zOrder, int tag) {
    if (node != nullptr) {
        layer->addChild(node, zOrder, tag == Node::kNoTag ? node->getTag() : tag);
    }
}

}  // namespace

bool CFLayer::init() {
    backFunc_ = nullptr;
    bgLayer_ = addLayer(kBgLayerDepth);
    contentLayer_ = addLayer(kContentLayerDepth);
    uiLayer_ = addLayer(kUILayerDepth);
    return true;
}

Layer* CFLayer::addLayer(int zOrder) {
    auto* layer = create<Layer>();
    addChild(layer, zOrder);
    return layer;
}

void CFLayer::addToBgLayer(Node* node, int zOrder, int tag) {
    addTo(bgLayer_, node, zOrder, tag);
}

void CFLayer::addToContentLayer(Node* node, int zOrder, int tag) {
    addTo(contentLayer_, node, zOrder, tag);
}

void CFLayer::addToUILayer(Node* node, int zOrder, int tag) {
    addTo(uiLayer_, node, zOrder, tag);
}

bool CFLayer::onBackKeyDown() {
    // A copy is called, because the handler may itself call setBackFunc and so replace the
    // function that is running. With none set the key is reported as not handled.
    const auto handler = backFunc_;
    return handler && handler();
}

bool CFLayer::isNodeVisiable(const Node* node) {
    return node == nullptr || node->isVisibleInTree();
}

// A screen registers before the screens inside it, so that they are asked first.
void CFLayer::onEnter() {
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    Layer::onEnter();
}

void CFLayer::onExit() {
    Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

Scene* sceneWithScreen(Node* screen, std::string className) {
    auto* scene = create<Scene>();
    if (screen != nullptr) {
        scene->addChild(screen, 0, std::move(className));
    }
    return scene;
}
