/*
 * Sells numbered images against a coin balance kept in the settings. initConfig has to run first,
 * since until then no product is found and purchases are refused. Each call finds its product by
 * image name and leaves the mark for the single number to CoinProduct, while the balance is kept
 * here.
 */
#include "Classes/unlock/CoinManager.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/unlock/StoredLedger.h"
#include "engine/storage/Settings.h"

namespace {

constexpr const char* kBalanceKey = "key_total_coins";

}  // namespace

void CoinManager::initConfig(const std::string& path) {
    products_.load(path, [](CoinProduct& product, const CSVParse& table, unsigned row) {
        product.insertRanges(table.getDatas(row, "Range"),
                             StringHelper::toInt(table.getDatas(row, "Value")));
    });
}

int CoinManager::isFree(const std::string& name, long index) const {
    const CoinProduct* product = findProduct(name);
    return product != nullptr ? product->isFree(index) : 0;
}

bool CoinManager::purchase(const std::string& name, long index) {
    CoinProduct* product = findProduct(name);
    // Read before the purchase is stored, because afterwards isFree answers 0 and the coins would
    // not move.
    const int value = isFree(name, index);
    if (product == nullptr || getTotalCoin() < value || !product->purchase(index)) {
        return false;
    }
    addCoin(value);
    return true;
}

// Removes the marks only; the balance stays as it is.
void CoinManager::unPurchaseAll() {
    for (CoinProduct* product : products_.all()) {
        product->unPurchaseAll();
    }
}

int CoinManager::getTotalCoin() const {
    return engine::settings().getInt(kBalanceKey);
}

void CoinManager::addCoin(int amount) {
    addToStoredBalance(kBalanceKey, amount);
}

void CoinManager::setCoinKey(const std::string& name, long index) {
    coinKey_ = fmt::format("{}_{}", name, index);
}
