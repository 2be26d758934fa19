/*
 * Looks up an item's price once, on construction, and settles it against the coin ledger. The
 * price stays negative throughout, so adding it to the balance is what charges it.
 */
#include "Classes/depends/module/common/Purchase.h"

#include "Classes/ui/CoinLayer.h"
#include "Classes/unlock/IRCManager.h"

#include <algorithm>

Purchase::Purchase(std::string sort, long position) : sort_(std::move(sort)), position_(position) {
    const IRCManager* ledger = IRCManager::getInstance();
    if (ledger->isFree(sort_, position_) == IRCManager::Type::Coins) {
        // Keeps prices and drops earnings: an entry of -50 gives -50, and one of 2 gives 0.
        price_ = std::min(ledger->getVGC(sort_, position_), 0);
    }
}

bool Purchase::isAffordable() const {
    // Summed in 64 bits so that it cannot overflow. With a price of -50, 60 coins leave 10 and
    // suffice, while 40 leave -10 and do not.
    return std::int64_t{IRCManager::getInstance()->getTotalVGC()} + price_ >= 0;
}

void Purchase::showPrice(CoinLayer* counter, engine::Vec2 at) const {
    if (counter != nullptr) {
        counter->showConfirmText(price_, at);
    }
}

void Purchase::complete(CoinLayer* counter, engine::Vec2 at) const {
    IRCManager::getInstance()->purchase(sort_, position_);
    IRCManager::getInstance()->addVGC(price_);
    if (counter != nullptr) {
        counter->showText(price_, at);
        // Comes after the ledger has been charged, so that the counter can show the new balance.
        counter->updateUI();
    }
}
