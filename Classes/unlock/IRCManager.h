// The unlock ledger: the item catalogue, each item's stored unlock, and the coin balance.
//
// Screens address an item by its sort and its position among that sort's rows, counted from 1; a
// position below 1 means the first. An item that is not in the table is free and worth nothing.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/billing/QMAppBilling.h"
#include "Classes/unlock/CSVItem.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class IRCManager : public SingleTon<IRCManager> {
public:
    enum class Mode { MakeUp = 2, DressUp = 3, Cake = 4 };
    // How an item is locked. Whatever is neither `Video` nor `Coins` is free; a `NeverAPrize`
    // item is also left out of the prize pools.
    enum class Type { Free = 0, Video = 1, Coins = 2, NeverAPrize = 3 };
    using Items = std::vector<engine::Ref<CSVItem>>;

    // The catalogue

    // A table that cannot be read leaves the catalogue empty.
    void initConfig(const std::string& path);
    // Names the column text of each mode. A mode keeps its first text.
    void mappingMode(std::initializer_list<std::pair<const Mode, std::string>> modes);
    void clearDatas();
    Items getItemCollector() const { return items_; }
    void setItemCollector(Items items) { items_ = std::move(items); }
    CSVItem* findCSVItem(const std::string& sort, long index) const;
    CSVItem* findCSVItem(const std::string& id) const;

    // Locks

    // The lock that is still on the item: `Free` once it has been unlocked.
    Type isFree(const std::string& sort, long index) const;
    bool isLocked(const std::string& sort, long index) const;
    void purchase(const std::string& sort, long index);
    void purchase(const std::string& id);
    // Locks every item of that kind again.
    void unPurchaseAll(Type kind);

    std::vector<CSVItem*> getUnpurchasedItems(const std::string& sort) const;
    // The prize pools, which also leave out tools.
    std::vector<CSVItem*> getAllUnpurchasedItems() const;
    std::vector<CSVItem*> getUnpurchasedItemsByMode(const std::string& mode) const;

    // Coins

    // The item's price (negative) or earning (positive); 0 once it has been unlocked. An earning
    // is answered only half the time, by a draw that RESEEDS `engine::rng()` from the clock, so
    // that all calls within one second agree.
    int getVGC(const std::string& sort, long index) const;
    int getTotalVGC() const;
    // A price is added as a negative amount; the spender checks that the balance covers it.
    void addVGC(int amount);

    // The platform SDK

    bool getSwitchState(const std::string& key) const { return billing_.getSwitchState(key); }
    // Whether the game may ask for a rating.
    bool showRatingntrance() const { return billing_.showRatingntrance(); }
    void showUserCenter() const { billing_.showUserCenter(); }
    void showNuvoMoreGame() const { billing_.showNuvoMoreGame(); }

private:
    QMAppBilling billing_;
    Items items_;
    std::map<Mode, std::string> modes_;
};
