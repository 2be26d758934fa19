// How the reward pop-ups announce a prize and hand it over.
#pragma once

#include <limits>
#include <string>

class CSVItem;

namespace engine {
class Node;
}

// In the running scene: a pop-up over the whole screen, and a prize over that.
inline constexpr int kPrizeDepth = std::numeric_limits<int>::max();
inline constexpr int kRewardPopupDepth = kPrizeDepth - 10;

// Gives a button the pointing hand that says that a prize is waiting, but never a second one.
void pointAt(engine::Node* button);

// Does nothing unless there is a label of that name below `root`.
void setViewText(engine::Node* root, std::string_view name, const std::string& text);

// The icon from the item's grid. Items of the room, and girls, name theirs in the item table.
std::string prizeIconPath(const CSVItem& item);

// They fly from the middle of the screen to the counter, or without one go straight to the balance.
void payCoins(int amount);

// Shows the icon, or coins if the path is empty, over the running scene for a moment.
void showPrizeReceived(int amount, const std::string& iconPath, int zOrder);
