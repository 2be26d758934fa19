// Buying one catalogue item with coins. Asking is apart from doing:
//
//     const Purchase hat("headwear", 14);
//     if (hat.isAffordable()) {
//         hat.complete(counter, iconPosition);
//     }
#pragma once

#include "engine/base/Geometry.h"

#include <string>

class CoinLayer;

class Purchase {
public:
    // Position 0 stands for the only item of a sort, as a tool or a girl is.
    Purchase(std::string sort, long position);

    // Negative, as the ledger has it; 0 for anything that is not for sale.
    int getPrice() const { return price_; }
    bool isForSale() const { return price_ < 0; }
    bool isAffordable() const;

    // Both float their text at a world point; the counter may be null.
    void showPrice(CoinLayer* counter, engine::Vec2 at) const;
    void complete(CoinLayer* counter, engine::Vec2 at) const;

private:
    std::string sort_;
    long position_;
    int price_ = 0;
};
