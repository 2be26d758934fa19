/*
 * Answers what is locked, what it costs and what may be won, from a catalogue read out of a CSV
 * table. Most questions go through findCSVItem, which turns a sort and position, or an id, into a
 * row; the row itself knows whether it was purchased. Unlocking and paying are separate steps:
 * purchase never touches the balance, and addVGC never unlocks, so a caller that sells an item
 * needs both.
 */
#include "Classes/unlock/IRCManager.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/depends/component/data/CSVParse.h"
#include "Classes/unlock/StoredLedger.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kBalanceKey = "data_key_vgc";
constexpr int kEarningPercent = 50;

// The cast accepts numbers outside the enum too; they equal neither Video nor Coins, so isLocked
// treats such items as open.
IRCManager::Type typeOf(const CSVItem& item) {
    return static_cast<IRCManager::Type>(StringHelper::toInt(item.getType()));
}

// The text "3" is Type::NeverAPrize, compared as the table spells it.
bool canBeAPrize(const CSVItem& item) {
    return item.getType() != "3" && item.getSort().find("tool") == std::string::npos;
}

// The result borrows its pointers from the catalogue, so it must not outlive a call to clearDatas
// or initConfig.
template <class Wanted>
std::vector<CSVItem*> unpurchased(const IRCManager::Items& items, Wanted wanted) {
    std::vector<CSVItem*> found;
    for (CSVItem* item : items) {
        if (wanted(*item) && !item->isPurchase()) {
            found.push_back(item);
        }
    }
    return found;
}

bool isLuckySecond() {
    rng().seed(wallClock().seconds());
    // Draws 0 to 49 of 0 to 99 say yes.
    return rng().below(100) < kEarningPercent;
}

}  // namespace

void IRCManager::initConfig(const std::string& path) {
    // Empties the mode names as well, so mappingMode has to come after initConfig.
    clearDatas();
    CSVParse* table = CSVParse::create(path);
    // Items start at row 1. The null test sits in the loop condition, so an unreadable table adds
    // no rows.
    for (unsigned row = 1; table != nullptr && row < table->getRows(); ++row) {
        items_.emplace_back(new CSVItem(table, static_cast<int>(row)));
    }
}

void IRCManager::mappingMode(std::initializer_list<std::pair<const Mode, std::string>> modes) {
    modes_.insert(modes);
}

void IRCManager::clearDatas() {
    items_.clear();
    modes_.clear();
}

CSVItem* IRCManager::findCSVItem(const std::string& sort, long index) const {
    long position = 0;
    for (CSVItem* item : items_) {
        // The position advances only on rows of the wanted sort, since && stops at the first
        // mismatch. Rows of other sorts may lie between: for sorts a, b, a, position 2 of "a" is
        // the third row. Past the last match the answer is null.
        if (item->getSort() == sort && ++position >= index) {
            return item;
        }
    }
    return nullptr;
}

CSVItem* IRCManager::findCSVItem(const std::string& id) const {
    const auto found = std::ranges::find(items_, id, &CSVItem::getID);
    return found == items_.end() ? nullptr : found->get();
}

IRCManager::Type IRCManager::isFree(const std::string& sort, long index) const {
    const CSVItem* item = findCSVItem(sort, index);
    return item == nullptr || item->isPurchase() ? Type::Free : typeOf(*item);
}

bool IRCManager::isLocked(const std::string& sort, long index) const {
    const Type lock = isFree(sort, index);
    return lock == Type::Video || lock == Type::Coins;
}

void IRCManager::purchase(const std::string& sort, long index) {
    if (CSVItem* item = findCSVItem(sort, index)) {
        item->purchase();
    }
}

void IRCManager::purchase(const std::string& id) {
    if (CSVItem* item = findCSVItem(id)) {
        item->purchase();
    }
}

void IRCManager::unPurchaseAll(Type kind) {
    for (CSVItem* item : items_) {
        // Each write reaches the disk, so a first start does not spell out what is false anyway.
        if (typeOf(*item) == kind && item->isPurchase()) {
            item->unPurchase();
        }
    }
}

// Unlike the prize pools, this keeps tools and NeverAPrize items.
std::vector<CSVItem*> IRCManager::getUnpurchasedItems(const std::string& sort) const {
    return unpurchased(items_, [&](const CSVItem& item) { return item.getSort() == sort; });
}

std::vector<CSVItem*> IRCManager::getAllUnpurchasedItems() const {
    return unpurchased(items_, canBeAPrize);
}

std::vector<CSVItem*> IRCManager::getUnpurchasedItemsByMode(const std::string& mode) const {
    return unpurchased(
        items_, [&](const CSVItem& item) { return item.getMode() == mode && canBeAPrize(item); });
}

int IRCManager::getVGC(const std::string& sort, long index) const {
    const CSVItem* item = findCSVItem(sort, index);
    if (item == nullptr || item->isPurchase()) {
        return 0;
    }
    const int value = StringHelper::toInt(item->getCoin());
    // The sign is tested first, so asking a price makes no draw and leaves the random generator
    // alone. A value of -200 comes back every time; 20 comes back as 20 or 0.
    return value <= 0 || isLuckySecond() ? value : 0;
}

int IRCManager::getTotalVGC() const {
    return settings().getInt(kBalanceKey);
}

void IRCManager::addVGC(int amount) {
    addToStoredBalance(kBalanceKey, amount);
}
