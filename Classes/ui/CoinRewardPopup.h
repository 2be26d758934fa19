// The pop-up that shows an amount of coins won, with one button to take them.
#pragma once

#include <functional>

namespace engine {
class Node;
}

// What the pop-up does between coming in and being tapped.
enum class CoinPopupWait { Standby, Still };

// Shows it above all else in `parent`. `onTaken` runs once, as it closes, and does the paying.
// When the layout does not load there is nothing to tap, and it runs at once.
void showCoinRewardPopup(engine::Node* parent, int amount, std::function<void()> onTaken,
                         CoinPopupWait wait = CoinPopupWait::Standby);

// The same for the coins that the offer wall has promised, standing still once it is in. `onPaid`,
// if set, runs after they have been added to the balance.
void showOfferWallReward(engine::Node* parent, std::function<void()> onPaid = {});
