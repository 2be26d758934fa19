/*
 * Decides whether a tap on a grid item may use it, going by the lock badges that the item carries
 * as tagged children. A video lock sends a request through the play area, and its outcome comes
 * back later through `unlocked`. A price is shown on the first tap and charged on the second. The
 * last tapped position and category are what tell the two taps apart.
 */
#include "Classes/depends/module/common/ItemLocks.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/GridLayer.h"
#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/depends/module/common/Purchase.h"

using namespace engine;

bool ItemLocks::tap(long position) {
    IAPRewardAdapter* adapter = layer_.getAdapter();
    // Positions count from 1 and the adapter's items from 0, so position 3 is item 2.
    const Node* item = adapter != nullptr ? adapter->getItem(position - 1) : nullptr;
    if (item == nullptr) {
        return false;
    }
    // This has to be worked out before the next two lines overwrite the last tap. The category
    // counts too: position 3 of one category and then position 3 of another are two first taps.
    const bool isSecondTap =
        adapter->getLastSelected() == position && adapter->getType() == lastTappedCategory_;
    adapter->setLastSelected(position);
    lastTappedCategory_ = adapter->getType();

    if (item->getChildByTag(ItemLockTag::kVideo) != nullptr) {
        tapVideoLock(position);
        return false;
    }
    return item->getChildByTag(ItemLockTag::kCoin) == nullptr || tapPrice(position, isSecondTap);
}

void ItemLocks::unlocked(const std::string& category, long position) {
    // The badges are updated before the item is picked, because `itemClick` may lead back to
    // `tap`, which would still find the video badge and ask for another video.
    refresh();
    GridView* grid = layer_.getGrid();
    // Position 0 stands for a sort's only item, such as a tool, so there is nothing in the grid to
    // pick.
    if (position != 0 && grid != nullptr && grid->isVisible() &&
        layer_.getAdapter()->getType() == category) {
        layer_.itemClick(grid, position);
    }
}

void ItemLocks::refresh() const {
    if (GridView* grid = layer_.getGrid()) {
        grid->refresh();
    }
}

void ItemLocks::tapVideoLock(long position) const {
    rattleLock(position);
    if (QMSystemFunction().checkNetworkAvailable()) {
        area_.requestVideo(layer_.getAdapter()->getType(), position, videoDelay_);
    }
}

bool ItemLocks::tapPrice(long position, bool isSecondTap) const {
    IAPRewardAdapter* adapter = layer_.getAdapter();
    const Purchase purchase(adapter->getType(), position);
    const Vec2 point = adapter->getItemWorldPos(position);
    if (!isSecondTap) {
        adapter->setChoose(position);
        purchase.showPrice(area_.getCoinLayer(), point);
        rattleLock(position);
        return false;
    }
    if (!purchase.isAffordable()) {
        return false;
    }
    // The ledger is changed before the refresh, which then takes the bought item's badge away.
    purchase.complete(area_.getCoinLayer(), point);
    refresh();
    return true;
}

void ItemLocks::rattleLock(long position) const {
    QMAudioUtil::getInstance()->playEffect(names::kLockedSound);
    cheer::sparkle(layer_.getUILayer(), names::kUnlockParticle,
                   layer_.getAdapter()->getItemWorldPos(position));
}

bool FirstPicks::pay(const std::string& category) {
    // `insert` reports true only if the category was not yet in the set, so one lookup both tests
    // and records it.
    const bool isFirst = rewardedTypes_.insert(category).second;
    if (isFirst) {
        area_.payCoins(1);
    }
    return isFirst;
}
