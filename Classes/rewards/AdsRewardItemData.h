// One row of the free store's table. Every cell is text.
#pragma once

#include "Classes/depends/component/data/CSVData.h"

class AdsRewardItemData : public CSVData {
public:
    using CSVData::CSVData;

    std::string getKey() const override { return "ADS_REWARD_ITEM_PREFIX_" + getName(); }

    // Also the name of the row's node in the store's layout.
    std::string getName() const { return getData("name"); }
    void setName(const std::string& name) { insertData("name", name); }
    std::string getDescription() const { return getData("description"); }
    void setDescription(const std::string& text) { insertData("description", text); }
    // The `IRCManager::Mode` of the items that the row gives.
    std::string getMode() const { return getData("mode"); }
    void setMode(const std::string& mode) { insertData("mode", mode); }
    // How many videos an item takes.
    std::string getTarget() const { return getData("target"); }
    void setTarget(const std::string& target) { insertData("target", target); }
};
