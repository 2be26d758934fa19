/*
 * Holds one package: ranges of numbers for each image name, and the positions of other packages it
 * opens. Both come from the same table column, told apart by insertImg.
 */
#include "Classes/unlock/RewardProduct.h"

#include "Classes/component/helper/StringHelper.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

bool RewardProduct::init(const std::string& id) {
    id_ = id;
    return true;
}

void RewardProduct::insertImg(const std::string& imageName, Range range) {
    // A cell such as "{2,3}" names packages 2 and 3 instead of an image, and its range is then
    // ignored.
    if (!checkPkgIndex(imageName)) {
        ranges_[imageName].push_back(range);
    }
}

// More than a test: it also appends the positions, so a second call with the same list would add
// them twice.
bool RewardProduct::checkPkgIndex(const std::string& text) {
    StringHelper::Texts items;
    const bool isList = StringHelper::splitWithForm(text, &items);
    std::ranges::transform(items, std::back_inserter(packages_), StringHelper::toInt);
    return isList;
}

bool RewardProduct::isInRewardRange(const std::string& imageName, long index) const {
    const auto holds = [index](Range range) { return range.from <= index && index <= range.to; };
    // hasImg comes first because at() throws for a name without ranges.
    return hasImg(imageName) && std::ranges::any_of(ranges_.at(imageName), holds);
}

void RewardProduct::printProductInfos() const {
    engine::logInfo("package {} opens [{}]", id_, fmt::join(packages_, ","));
    for (const auto& [imageName, ranges] : ranges_) {
        std::string listed;
        for (const Range range : ranges) {
            // Doubled braces print as single ones, giving "{3,7},".
            listed += fmt::format("{{{},{}}},", range.from, range.to);
        }
        engine::logInfo("  {}: {}", imageName, listed);
    }
}
