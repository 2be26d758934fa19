/*
 * Keeps the state of the free store's rows in the settings, under keys made from the row's name.
 * The table is read once, on construction; counts and offers are read from the settings whenever
 * they are asked for. An offer stays the same between calls until its item is owned or the row is
 * cleared, so what is shown is also what is given.
 */
#include "Classes/rewards/AdsRewardDataManager.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/depends/component/data/CSVParse.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

// Stored values are found again by this exact text, so changing it, or a row's name, would lose a
// player's progress.
std::string countKey(const AdsRewardItemData& row) {
    return row.getKey() + "_COUNT_SUFIX";
}

std::string offerKey(const AdsRewardItemData& row) {
    return row.getKey() + "_REWARD_ID_SUFIX";
}

bool isOwned(const std::string& id) {
    const CSVItem* item = IRCManager::getInstance()->findCSVItem(id);
    return item != nullptr && item->isPurchase();
}

}  // namespace

AdsRewardDataManager::AdsRewardDataManager(const std::string& tablePath) {
    CSVParse* table = CSVParse::create(tablePath);
    // Row 0 is skipped: a table of four rows gives the items of rows 1 to 3. A table that can't be
    // loaded gives none.
    for (unsigned row = 1; table != nullptr && row < table->getRows(); ++row) {
        m_vRewardItems.emplace_back(new AdsRewardItemData(table, static_cast<int>(row)));
    }
}

AdsRewardItemData* AdsRewardDataManager::getRewardItem(const std::string& name) const {
    // Searching from the back makes the last of several rows with one name win. Such rows share
    // their stored values too, since the keys hold only the name.
    const auto found = std::find_if(m_vRewardItems.rbegin(), m_vRewardItems.rend(),
                                    [&](const auto& row) { return row->getName() == name; });
    return found != m_vRewardItems.rend() ? found->get() : nullptr;
}

std::vector<std::string> AdsRewardDataManager::getRewardItemName() const {
    std::vector<std::string> names;
    names.reserve(m_vRewardItems.size());
    for (const AdsRewardItemData* row : m_vRewardItems) {
        names.push_back(row->getName());
    }
    return names;
}

int AdsRewardDataManager::getItemTarget(const std::string& name) const {
    const AdsRewardItemData* row = getRewardItem(name);
    // A target of 0 or -2 becomes 1, as does that of an unknown name. The store's progress bar
    // divides by this number.
    return std::max(1, row != nullptr ? StringHelper::toInt(row->getTarget()) : 0);
}

int AdsRewardDataManager::getItemCurrentCount(const std::string& name) const {
    const AdsRewardItemData* row = getRewardItem(name);
    return row != nullptr ? settings().getInt(countKey(*row)) : 0;
}

void AdsRewardDataManager::increaseItemSuccessCount(const std::string& name, int videos) const {
    // The sum isn't capped at the target, so a count may run past it.
    storeCount(name, getItemCurrentCount(name) + videos);
}

void AdsRewardDataManager::storeCount(const std::string& name, int count) const {
    if (const AdsRewardItemData* row = getRewardItem(name)) {
        settings().setInt(countKey(*row), count);
        // Written out at once, so that a watched video still counts if the app is killed.
        settings().flush();
    }
}

std::string AdsRewardDataManager::getRewardProductID(const std::string& name) const {
    const AdsRewardItemData* row = getRewardItem(name);
    const std::string id = row != nullptr ? settings().getString(offerKey(*row)) : "";
    // Although const, this can draw a new item and store it.
    return id.empty() || isOwned(id) ? randomNextRewardProductID(name) : id;
}

std::string AdsRewardDataManager::randomNextRewardProductID(const std::string& name) const {
    const AdsRewardItemData* row = getRewardItem(name);
    if (row == nullptr) {
        return {};
    }
    const auto candidates = IRCManager::getInstance()->getUnpurchasedItemsByMode(row->getMode());
    // Leaves before anything is stored, so the old id stays in the settings.
    if (candidates.empty()) {
        return {};
    }
    // With three candidates the index is 0, 1 or 2.
    std::string id = candidates[rng().below(static_cast<int>(candidates.size()))]->getID();
    settings().setString(offerKey(*row), id);
    settings().flush();
    return id;
}

void AdsRewardDataManager::clearCurrentRewardItemData(const std::string& name) const {
    storeCount(name, 0);
    // The draw leaves out only items already purchased, so the caller has to purchase the old item
    // first or it may come up again.
    randomNextRewardProductID(name);
}
