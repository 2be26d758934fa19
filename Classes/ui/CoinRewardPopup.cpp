/*
 * Loads the reward layout into the parent, plays it in and waits for one tap on its button. The
 * tap plays "getit", and when that ends the caller's function runs and the pop-up is removed. The
 * offer wall version passes a function that adds the promised number to the balance and then sets
 * it to zero.
 */
#include "Classes/ui/CoinRewardPopup.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/StudioLayer.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

#include <limits>

using namespace engine;

namespace {

constexpr const char* kLayout = "res/got_1.csb";

}  // namespace

void showCoinRewardPopup(Node* parent, int amount, std::function<void()> onTaken,
                         CoinPopupWait wait) {
    Node* popup = KRHelper::loadCSB(kLayout);
    Timeline* timeline = KRHelper::getActionTimeLine(kLayout, popup);
    // Without a timeline "getit" could never end and the coins would never be paid.
    if (timeline == nullptr) {
        onTaken();
        return;
    }
    parent->addChild(popup, std::numeric_limits<int>::max(), "CoinRewardPopup");
    if (wait == CoinPopupWait::Standby) {
        timeline->playThen("in", [timeline] { timeline->play("standby"); });
    } else {
        timeline->play("in");
    }
    if (auto* quantity = popup->findByName<Text>("quantity")) {
        quantity->setString(fmt::format("+{}", amount));
    }

    // The pop-up owns both the button and the timeline, so their callbacks cannot outlive it.
    const auto close = [popup, onTaken = std::move(onTaken)] {
        // Runs before the removal, which may destroy this very closure and the function it holds.
        onTaken();
        popup->removeFromParent();
    };
    const auto take = [timeline, close](Widget* button, WidgetTouch type) {
        if (type == WidgetTouch::Ended) {
            // A second tap would play "getit" again and could pay twice.
            button->setTouchEnabled(false);
            timeline->playThen("getit", close);
        }
    };
    StudioLayer::findViewByName<Button>(popup, names::kGetButton, take);
}

void showOfferWallReward(Node* parent, std::function<void()> onPaid) {
    GameData* game = GameData::getInstance();
    showCoinRewardPopup(
        parent, game->getIntegralWallRewardNumber(),
        [game, onPaid = std::move(onPaid)] {
            IRCManager::getInstance()->addVGC(game->getIntegralWallRewardNumber());
            game->setIntegralWallRewardNumber(0);
            if (onPaid) {
                onPaid();
            }
        },
        CoinPopupWait::Still);
}
