// A ledger apart from `IRCManager`: it sells numbered images for a balance of its own. Its table
// has the columns "ImgName", "Range" and "Value".
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/unlock/CoinProduct.h"
#include "Classes/unlock/ProductTable.h"

class CoinManager : public LastingSingleTon<CoinManager> {
public:
    void initConfig(const std::string& path);
    CoinProduct* findProduct(const std::string& name) const { return products_.find(name); }

    // The image's value; 0 once it is bought, or if it is not on offer.
    int isFree(const std::string& name, long index = 1) const;
    // Needs a balance of at least the value, and then ADDS the value: a price is negative.
    bool purchase(const std::string& name, long index = 1);
    void unPurchaseAll();

    int getTotalCoin() const;
    void addCoin(int amount);

    void setCoinKey(const std::string& name, long index);
    const std::string& getCoinKey() const { return coinKey_; }

private:
    ProductTable<CoinProduct> products_{"ImgName", &CoinProduct::getImgName};
    std::string coinKey_;
};
