/*
 * Unlocks packages and answers whether an image is open through any of them. initReward builds the
 * packages from the table; rewarding one walks through the packages it lists and stores a flag for
 * each. Nothing is marked on the images themselves: isRewarded works it out from the ranges and
 * the stored flags. Lists refer to packages by position, so reordering the first rows of packages
 * in the table changes what they open.
 */
#include "Classes/unlock/RewardManager.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/unlock/StoredLedger.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

// "{from,to}"; anything else is 0 to 0.
RewardProduct::Range parseRange(const std::string& text) {
    StringHelper::Texts ends;
    if (!StringHelper::splitWithForm(text, &ends) || ends.size() != 2) {
        return {};
    }
    return {StringHelper::toInt(ends[0]), StringHelper::toInt(ends[1])};
}

}  // namespace

void RewardManager::initReward(const std::string& path) {
    packages_.load(path, [](RewardProduct& package, const CSVParse& table, unsigned row) {
        package.insertImg(table.getDatas(row, "ImgName"), parseRange(table.getDatas(row, "Range")));
    });
}

RewardProduct* RewardManager::findProductByName(const std::string& imageName) const {
    for (RewardProduct* package : packages_.all()) {
        if (package->hasImg(imageName)) {
            return package;
        }
    }
    return nullptr;
}

// Turns the position into an id and goes on through rewardById, so both ways unlock the same
// packages.
void RewardManager::rewardByIndex(int position) {
    if (const RewardProduct* package = packageAt(position)) {
        rewardById(package->getRewardId());
    } else {
        logWarning("invalid package index.");
    }
}

void RewardManager::rewardById(const std::string& id) {
    if (const RewardProduct* package = findProduct(id)) {
        // Fresh for each call, so packages unlocked earlier are walked through and stored again.
        std::set<const RewardProduct*> visited;
        unlock(*package, visited);
    } else {
        logWarning("No Reward Prouct id named {}", id);
    }
}

// Locks this one package; those it lists stay unlocked.
void RewardManager::unRewardById(const std::string& id) {
    storeFlag(id, false);
}

// One unlocked package is enough: if A and B both cover the image and only B is unlocked, the
// answer is true. If A alone covers it and is locked, the answer is false.
bool RewardManager::isRewarded(const std::string& imageName, long index) const {
    bool covered = false;
    for (const RewardProduct* package : packages_.all()) {
        if (package->isInRewardRange(imageName, index)) {
            if (isPackageRewarded(package->getRewardId())) {
                return true;
            }
            covered = true;
        }
    }
    return !covered;
}

bool RewardManager::isPackageRewarded(int position) const {
    const RewardProduct* package = packageAt(position);
    return package != nullptr && isPackageRewarded(package->getRewardId());
}

bool RewardManager::isPackageRewarded(const std::string& id) const {
    // The bare id is the settings key, so it must not equal a key used for something else.
    return settings().getBool(id);
}

void RewardManager::getAllRewardedId(std::vector<std::string>* out) const {
    for (const RewardProduct* package : packages_.all()) {
        if (isPackageRewarded(package->getRewardId())) {
            out->push_back(package->getRewardId());
        }
    }
}

void RewardManager::printProductInfos() const {
    for (const RewardProduct* package : packages_.all()) {
        package->printProductInfos();
    }
}

const RewardProduct* RewardManager::packageAt(int position) const {
    const auto& packages = packages_.all();
    // Position 1 is packages[0]. Anything below 1 or past the end gives null, which callers have
    // to test.
    return position >= 1 && position <= std::ssize(packages) ? packages[position - 1].get()
                                                             : nullptr;
}

// Packages may list each other in a circle, hence `visited`.
void RewardManager::unlock(const RewardProduct& package, std::set<const RewardProduct*>& visited) {
    // Entered before its list is followed. If A lists B and B lists A, the walk goes A, B, A and
    // turns back here; then B is stored, and A last.
    if (!visited.insert(&package).second) {
        return;
    }
    for (const int position : package.getPackages()) {
        if (const RewardProduct* listed = packageAt(position)) {
            unlock(*listed, visited);
        } else {
            // A bad position is skipped, and the rest of the list is still unlocked.
            logWarning("invalid pkg index.");
        }
    }
    storeFlag(package.getRewardId(), true);
}
