// One package of `RewardManager`: ranges of numbered images, and further packages that it opens.
#pragma once

#include "engine/base/Object.h"

#include <map>
#include <string>
#include <vector>

class RewardProduct : public engine::Object {
public:
    // Both ends included.
    struct Range {
        int from = 0;
        int to = 0;
    };

    static RewardProduct* create(const std::string& id) {
        return engine::create<RewardProduct>(id);
    }
    bool init(const std::string& id);

    const std::string& getRewardId() const { return id_; }
    // Positions in the table, from 1.
    const std::vector<int>& getPackages() const { return packages_; }

    // A name that is a list, such as "{2,3}", adds packages and no range.
    void insertImg(const std::string& imageName, Range range);
    // Adds the packages that the text lists; answers whether it is a list.
    bool checkPkgIndex(const std::string& text);

    bool hasImg(const std::string& imageName) const { return ranges_.contains(imageName); }
    bool isInRewardRange(const std::string& imageName, long index) const;
    void printProductInfos() const;

private:
    std::string id_;
    std::map<std::string, std::vector<Range>> ranges_;
    std::vector<int> packages_;
};
