// One row of the item table: a thing that can be locked, or that earns coins. Every cell is text.
#pragma once

#include "Classes/depends/component/data/CSVData.h"

class CSVItem : public CSVData {
public:
    using CSVData::CSVData;

    std::string getKey() const override { return getID(); }

    // A decimal number, whose last two digits are the item's icon number within its sort.
    std::string getID() const { return getData("id"); }
    void setID(const std::string& id) { insertData("id", id); }
    // An `IRCManager::Mode`.
    std::string getMode() const { return getData("mode"); }
    void setMode(const std::string& mode) { insertData("mode", mode); }
    // The category; a tool's contains "tool".
    std::string getSort() const { return getData("sort"); }
    void setSort(const std::string& sort) { insertData("sort", sort); }
    // An `IRCManager::Type`.
    std::string getType() const { return getData("type"); }
    void setType(const std::string& type) { insertData("type", type); }
    // Negative: the price. Positive: what using the item earns.
    std::string getCoin() const { return getData("coin"); }
    void setCoin(const std::string& coin) { insertData("coin", coin); }
    std::string getIconUrl() const { return getData("icon_url"); }
    void setIconUrl(const std::string& url) { insertData("icon_url", url); }
    std::string getRes() const { return getData("res"); }
    void setRes(const std::string& res) { insertData("res", res); }
};
