/*
 * Puts a video or coin badge on items according to what the ledger returns for their category and
 * position, and passes presses on to a callback. itemView builds the marks from nothing, while
 * itemRefresh only changes what a new lock state calls for. Both depend on setData having set the
 * type first, since the ledger is asked by type and position.
 */
#include "Classes/depends/component/gridview/IAPRewardAdapter.h"

#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/depends/component/gridview/PriceBadge.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"

#include <algorithm>

using namespace engine;

namespace {

// Both tags are cleared because the caller does not know which badge the item wears.
void removeBadges(Node* item) {
    item->removeChildByTag(ItemLockTag::kVideo);
    item->removeChildByTag(ItemLockTag::kCoin);
}

}  // namespace

IAPRewardAdapter* IAPRewardAdapter::createWithFiles(GridView* grid, const std::string& rewardPath,
                                                    const std::string& coinPath,
                                                    const std::string& selectionPath) {
    return engine::create<IAPRewardAdapter>(grid, rewardPath, coinPath, selectionPath);
}

bool IAPRewardAdapter::init(GridView* grid, const std::string& rewardPath,
                            const std::string& coinPath, const std::string& selectionPath) {
    rewardPath_ = rewardPath;
    coinPath_ = coinPath;
    return IAPAdapter::init(grid, selectionPath);
}

Node* IAPRewardAdapter::getItem(long index) const {
    return index >= 0 && index < getCount() ? getItems()[index].get() : nullptr;
}

long IAPRewardAdapter::getIndexByNode(const Node* item) const {
    const Items& items = getItems();
    const auto found = std::find(items.begin(), items.end(), item);
    // The result counts from 1, so it suits getItemWorldPos but must be lowered by 1 for getItem.
    return found != items.end() ? found - items.begin() + 1 : -1;
}

Vec2 IAPRewardAdapter::getItemWorldPos(long position) const {
    const Node* item = getItem(position - 1);
    // A position without an item yields a default Vec2 instead of following a null pointer.
    if (!check(item != nullptr, "there is no item at that position")) {
        return {};
    }
    return item->toWorld(item->getContentSize().center());
}

void IAPRewardAdapter::itemDown(Node* item) {
    // The base class handles the press first, so the callback runs after its change to the item.
    IAPAdapter::itemDown(item);
    report(item, TouchEventType::Down);
}

void IAPRewardAdapter::itemUp(Node* item) {
    IAPAdapter::itemUp(item);
    report(item, TouchEventType::Up);
}

void IAPRewardAdapter::itemCancel(Node* item) {
    IAPAdapter::itemCancel(item);
    report(item, TouchEventType::Cancelled);
}

void IAPRewardAdapter::report(Node* item, TouchEventType type) const {
    // A copy, so the callback may set another one while it runs.
    if (const TouchEventCall call = touchEventCall_) {
        call(item, type);
    }
}

void IAPRewardAdapter::itemView(Node* item, long position) {
    if (item == nullptr) {
        return;
    }
    // Screens keep their icons, so this one may still wear the badge of a lock opened since.
    removeBadges(item);
    const IRCManager* ledger = IRCManager::getInstance();
    const IRCManager::Type lock = ledger->isFree(getType(), position);
    if (lock == IRCManager::Type::Video) {
        addVideoBadge(item);
    } else if (lock == IRCManager::Type::Coins) {
        addCoinBadge(item, ledger->getVGC(getType(), position));
    }
    // Does nothing if the item kept its frame from an earlier showing, so new frame settings reach
    // only items without one.
    addSelectionFrame(item, selectedPosition_, selectedZorder_);
}

void IAPRewardAdapter::itemRefresh(Node* item, long position) {
    if (item == nullptr) {
        return;
    }
    const IRCManager::Type lock = IRCManager::getInstance()->isFree(getType(), position);
    // The old badge goes first, so repeated refreshes do not stack badges. A coin lock matches
    // neither branch and leaves the item's marks as they are.
    if (lock == IRCManager::Type::Video) {
        removeBadges(item);
        addVideoBadge(item);
    } else if (lock == IRCManager::Type::Free) {
        removeBadges(item);
    }
}

void IAPRewardAdapter::addVideoBadge(Node* item) const {
    // Path, place and depth are read now, so the setters affect only badges made afterwards.
    addMark(item, engine::create<Sprite>(rewardPath_), rewardPosition_, rewardZorder_,
            ItemLockTag::kVideo);
}

void IAPRewardAdapter::addCoinBadge(Node* item, int coinValue) const {
    // A value that is not negative is an earning, not a price.
    if (coinValue < 0) {
        addMark(item, createPriceBadge(coinPath_, coinValue), coinPosition_, coinZorder_,
                ItemLockTag::kCoin);
    }
}
