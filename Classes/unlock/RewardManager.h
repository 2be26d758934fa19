// A ledger apart from `IRCManager`: it unlocks whole packages of numbered images. Its table has the
// columns "RewardId", "ImgName" and "Range". A package's position counts from 1.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/unlock/ProductTable.h"
#include "Classes/unlock/RewardProduct.h"

#include <set>

class RewardManager : public LastingSingleTon<RewardManager> {
public:
    void initReward(const std::string& path);
    RewardProduct* findProduct(const std::string& id) const { return packages_.find(id); }
    // The first package that has ranges for the image.
    RewardProduct* findProductByName(const std::string& imageName) const;

    // Both unlock the packages that this one lists too, and theirs.
    void rewardByIndex(int position);
    void rewardById(const std::string& id);
    void unRewardById(const std::string& id);

    // An image that no package covers needs no unlocking.
    bool isRewarded(const std::string& imageName, long index) const;
    bool isPackageRewarded(int position) const;
    bool isPackageRewarded(const std::string& id) const;
    // Appends, in the table's order.
    void getAllRewardedId(std::vector<std::string>* out) const;
    void printProductInfos() const;

private:
    const RewardProduct* packageAt(int position) const;
    void unlock(const RewardProduct& package, std::set<const RewardProduct*>& visited);

    ProductTable<RewardProduct> packages_{"RewardId", &RewardProduct::getRewardId};
};
