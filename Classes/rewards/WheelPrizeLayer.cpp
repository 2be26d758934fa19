#include "Classes/rewards/WheelPrizeLayer.h"

#include "Classes/rewards/Prizes.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// An icon is smaller than the heap of coins whose place it takes.
constexpr float kIconScale = 1.6F;

}  // namespace

bool WheelPrizeLayer::init(int amount, const std::string& iconPath) {
    if (!initWithRequiredLayout("res/got.csb")) {
        return false;
    }
    if (iconPath.empty()) {
        coinsOwed_ = amount;
    } else if (auto* picture = findView<Sprite>("gift_star")) {
        picture->setTexture(iconPath);
        picture->setScale(kIconScale);
    }
    for (const char* name : {"congratulation", names::kGetButton, "btn_getfree"}) {
        setViewVisible(name, false);
    }
    setViewText(getRootNode(), "quantity", fmt::format("+ {}", amount));
    playAnimationThen("in", [this] { playAnimation("standby", true); });
    return true;
}

void WheelPrizeLayer::onButtonClick(Widget* /*sender*/, WidgetTouch /*type*/) {
    if (coinsOwed_ > 0) {
        payCoins(std::exchange(coinsOwed_, 0));
    }
    removeFromParent();
}

void WheelPrizeLayer::onExit() {
    if (coinsOwed_ > 0) {
        IRCManager::getInstance()->addVGC(std::exchange(coinsOwed_, 0));
    }
    StudioLayer::onExit();
}
