// The rows of the free store, and what is stored for each: the item it offers and the videos
// watched towards it. A name that no row has reads as 0 or "", and stores nothing.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/rewards/AdsRewardItemData.h"

#include <vector>

class AdsRewardDataManager : public SingleTon<AdsRewardDataManager> {
public:
    explicit AdsRewardDataManager(const std::string& tablePath = "configs/AdsRewardConfig.csv");

    // The last row of that name.
    AdsRewardItemData* getRewardItem(const std::string& name) const;
    // In the table's order.
    std::vector<std::string> getRewardItemName() const;

    // At least 1, whatever the table says: no row gives its items away.
    int getItemTarget(const std::string& name) const;
    int getItemCurrentCount(const std::string& name) const;
    void increaseItemSuccessCount(const std::string& name, int videos) const;
    bool canGetItemReward(const std::string& /*name*/) const { return true; }

    // The id of the item on offer. A row that has none, or one that the child has come to own,
    // draws another; "" when there is nothing left to draw.
    std::string getRewardProductID(const std::string& name) const;
    // Draws from the locked items of the row's mode. With none left, what is stored stays.
    std::string randomNextRewardProductID(const std::string& name) const;
    // Starts the row again, on a new item.
    void clearCurrentRewardItemData(const std::string& name) const;

    void setInRewardAdsProgress(bool inProgress) { m_bInRewardAdsProgress = inProgress; }
    bool getInRewardAdsProgress() const { return m_bInRewardAdsProgress; }

private:
    void storeCount(const std::string& name, int count) const;

    std::vector<engine::Ref<AdsRewardItemData>> m_vRewardItems;
    bool m_bInRewardAdsProgress = false;
};
