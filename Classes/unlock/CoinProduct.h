// One kind of numbered images that `CoinManager` sells, with a stored mark for each number bought.
#pragma once

#include "engine/base/Object.h"

#include <string>
#include <vector>

class CoinProduct : public engine::Object {
public:
    static CoinProduct* create(const std::string& name) {
        return engine::create<CoinProduct>(name);
    }
    bool init(const std::string& name);

    // "{3,7}" is 3 to 7; "[1,4,9]" is those three; anything else is none.
    static std::vector<long> converToVector(const std::string& rangeText);

    const std::string& getImgName() const { return name_; }
    std::string getProductKey(long index) const;
    void insertRanges(const std::string& rangeText, int value);
    bool isInRanges(long index) const { return findOffer(index) != nullptr; }

    // The number's value; 0 once it is bought, or if it is not on offer.
    int isFree(long index) const;
    // False for a number that is not on offer.
    bool purchase(long index);
    void unPurchaseAll();

private:
    struct Offer {
        std::vector<long> numbers;
        int value;
    };

    const Offer* findOffer(long index) const;

    std::string name_;
    std::vector<Offer> offers_;
};
