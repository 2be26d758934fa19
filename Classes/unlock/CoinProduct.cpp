/*
 * Keeps the offers of one image name and answers which numbers are still to be paid for.
 * insertRanges turns a table cell into a list of numbers with one value, findOffer searches those
 * lists, and the settings hold what has been bought.
 */
#include "Classes/unlock/CoinProduct.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/unlock/StoredLedger.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <iterator>

bool CoinProduct::init(const std::string& name) {
    name_ = name;
    return true;
}

std::vector<long> CoinProduct::converToVector(const std::string& rangeText) {
    std::vector<long> numbers;
    StringHelper::Texts items;
    if (rangeText.find('{') == std::string::npos) {
        StringHelper::splitWithForm(rangeText, "[", "]", &items);
        std::ranges::transform(items, std::back_inserter(numbers), StringHelper::toInt);
    } else if (StringHelper::splitWithForm(rangeText, &items)) {
        const long last = StringHelper::toInt(items.back());
        // Only the first and last items count: "{3,7}" gives 3, 4, 5, 6, 7, and "{7,3}" gives
        // nothing.
        for (long number = StringHelper::toInt(items.front()); number <= last; ++number) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::string CoinProduct::getProductKey(long index) const {
    // Name "cake" and number 3 give "cake_3". Purchases are stored under this text, so a changed
    // form would lose the existing ones.
    return name_ + "_" + std::to_string(index);
}

void CoinProduct::insertRanges(const std::string& rangeText, int value) {
    offers_.push_back({converToVector(rangeText), value});
}

int CoinProduct::isFree(long index) const {
    const Offer* offer = findOffer(index);
    return offer == nullptr || engine::settings().getBool(getProductKey(index)) ? 0 : offer->value;
}

bool CoinProduct::purchase(long index) {
    if (!isInRanges(index)) {
        return false;
    }
    storeFlag(getProductKey(index), true);
    return true;
}

// Flushes once after all marks are cleared.
void CoinProduct::unPurchaseAll() {
    for (const Offer& offer : offers_) {
        for (const long number : offer.numbers) {
            engine::settings().setBool(getProductKey(number), false);
        }
    }
    engine::settings().flush();
}

// The first offer wins where rows overlap: with 1 to 5 at -10 and then 5 to 9 at -20, number 5
// costs -10. The pointer leads into offers_, so a later insertRanges can invalidate it.
const CoinProduct::Offer* CoinProduct::findOffer(long index) const {
    for (const Offer& offer : offers_) {
        if (std::ranges::count(offer.numbers, index) > 0) {
            return &offer;
        }
    }
    return nullptr;
}
