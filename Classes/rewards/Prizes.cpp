/*
 * Helpers shared by the reward pop-ups: they mark a button, find an item's icon, pay coins and
 * show what was won. Each looks up its nodes by name or tag at the time of the call and keeps no
 * state, so a missing label, picture or counter is simply passed over.
 */
#include "Classes/rewards/Prizes.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/StringHelper.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The last two digits of an id are the item's number within its sort.
constexpr int kIdsPerSort = 100;

std::string_view folderOf(const CSVItem& item) {
    switch (static_cast<IRCManager::Mode>(StringHelper::toInt(item.getMode()))) {
        case IRCManager::Mode::MakeUp:
            return "makeup/";
        case IRCManager::Mode::DressUp:
            return "dress/";
        case IRCManager::Mode::Cake:
            return "cake/";
    }
    // A mode outside the three gives an empty folder, which lets prizeIconPath() use the item's
    // own icon path.
    return {};
}

}  // namespace

void pointAt(Node* button) {
    // The guidance tag on the child is what shows that a hand is already there, so repeated calls
    // add nothing.
    if (button != nullptr && button->getChildByTag(KRHelper::kGuidanceTag) == nullptr) {
        KRHelper::addGuidanceToNode(button);
    }
}

void setViewText(Node* root, std::string_view name, const std::string& text) {
    if (auto* label = StudioLayer::findViewByName<Text>(root, name)) {
        label->setString(text);
    }
}

std::string prizeIconPath(const CSVItem& item) {
    const std::string_view folder = folderOf(item);
    if (folder.empty() && !item.getIconUrl().empty()) {
        return item.getIconUrl();
    }
    // An id of 10203 gives 3, so the file is "3.png" without a leading zero.
    return fmt::format("content/{}{}/icon/{}.png", folder, item.getSort(),
                       StringHelper::toInt(item.getID()) % kIdsPerSort);
}

void payCoins(int amount) {
    if (CoinLayer* counter = CoinLayer::inRunningScene()) {
        counter->addCoinWithAction(amount, director().getVisibleCenter(), false);
    } else {
        IRCManager::getInstance()->addVGC(amount);
    }
}

void showPrizeReceived(int amount, const std::string& iconPath, int zOrder) {
    Node* popup = KRHelper::loadRunCSBAction(
        "res/get.csb", "in", false, [](Node* root, Timeline*) { root->removeFromParent(); });
    if (popup == nullptr) {
        return;
    }
    director().getRunningScene()->addChild(popup, zOrder, "PrizeReceived");
    const bool isItem = !iconPath.empty();
    if (auto* icon = popup->findByName<Sprite>("dress_icon")) {
        // The icon is also hidden when its texture does not load, so the layout's own picture is
        // not shown as the prize.
        icon->setVisible(isItem && icon->setTexture(iconPath));
    }
    if (Node* coins = popup->findByName("star")) {
        coins->setVisible(!isItem);
    }
    setViewText(popup, "quantity", std::to_string(amount));
}
