/*
 * Shows a gift pop-up that pays its coins once and then removes itself. showInNode() creates it
 * only if the static weak handle is empty, and onExit() empties that handle again. A tap goes
 * through closeMapVideoRewardLayer(), where closing_ bars a second payment while the pop-up is
 * still on screen.
 */
#include "Classes/rewards/MapVideoRewardLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/rewards/Prizes.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/UiNames.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kDepth = 200;
constexpr int kCoins = 10;

}  // namespace

MapVideoRewardLayer* MapVideoRewardLayer::showInNode(Node* parent, std::function<void()> onClose) {
    if (!m_pMapVideoRewardLayer) {
        if (MapVideoRewardLayer* popup = create(parent, std::move(onClose))) {
            m_pMapVideoRewardLayer = popup;
            parent->addChild(popup, kDepth, "MapVideoRewardLayer");
            popup->showMapVideoRewardLayer();
            QMAudioUtil::getInstance()->playEffect(names::kPopSound);
        }
    }
    // Reached whether the pop-up is new, already open or failed to load, so the click is heard in
    // all three cases.
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    return m_pMapVideoRewardLayer;
}

MapVideoRewardLayer* MapVideoRewardLayer::create(Node* /*parent*/, std::function<void()> onClose) {
    return engine::create<MapVideoRewardLayer>(std::move(onClose));
}

bool MapVideoRewardLayer::init(std::function<void()> onClose) {
    if (!initWithRequiredLayout("res/gift_popup.csb")) {
        return false;
    }
    m_closeCallback = std::move(onClose);
    m_pGotNode = findView("got");
    // The closing action runs on this node, so a layout without it is refused.
    return m_pGotNode != nullptr;
}

void MapVideoRewardLayer::showMapVideoRewardLayer() {
    playAnimationThen("gift_in", [this] { playAnimation("gift_standby", true); });
}

void MapVideoRewardLayer::onButtonClick(Widget* /*sender*/, WidgetTouch type) {
    if (type != WidgetTouch::Ended || closing_) {
        return;
    }
    closeMapVideoRewardLayer();
    payCoins(kCoins);
    if (CoinLayer* counter = CoinLayer::inRunningScene()) {
        counter->updateUI();
    }
}

void MapVideoRewardLayer::closeMapVideoRewardLayer() {
    if (std::exchange(closing_, true)) {
        return;
    }
    // Removal waits for an action because onButtonClick() is still running and has yet to pay the
    // coins.
    m_pGotNode->runAction(act::call([this] { removeFromParent(); }));
    if (m_closeCallback) {
        m_closeCallback();
    }
}

void MapVideoRewardLayer::onExit() {
    // A layer made directly with create() is not in the handle and must not clear it for the one
    // that is.
    if (m_pMapVideoRewardLayer == this) {
        m_pMapVideoRewardLayer.reset();
    }
    StudioLayer::onExit();
}
