/*
 * Puts a button on its parent that plays an entry animation, loops a standby one and opens the
 * free store when tapped.
 */
#include "Classes/rewards/AdsRewardUILayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/rewards/AdsRewardLayer.h"
#include "Classes/rewards/Prizes.h"

using namespace engine;

namespace {

constexpr int kDepth = 100;
constexpr const char* kButton = "btn_freestore";

}  // namespace

AdsRewardUILayer* AdsRewardUILayer::showInNode(Node* parent) {
    AdsRewardUILayer* button = create(parent);
    if (button != nullptr) {
        parent->addChild(button, kDepth, "AdsRewardUILayer");
    }
    return button;
}

AdsRewardUILayer* AdsRewardUILayer::create(Node* /*parent*/) {
    return engine::create<AdsRewardUILayer>();
}

void AdsRewardUILayer::onEnter() {
    StudioLayer::onEnter();
    // Asked once on each entry, so the hand does not appear by itself if a video gets ready later.
    if (AdsRewardLayer::isRewardAdsReady()) {
        pointAt(findView(kButton));
    }
    playAnimationThen("in", [this] { playAnimation("standby", true); });
}

void AdsRewardUILayer::onButtonClick(Widget* sender, WidgetTouch type) {
    // A tap counts when it is released, not when it begins.
    if (type == WidgetTouch::Ended && sender->getName() == kButton) {
        KRHelper::removeGuidance(sender);
        AdsRewardLayer::show(nullptr);
    }
}
