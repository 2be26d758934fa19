// The outcome of one rewarded video as an object, for carrying in an event.
#pragma once

#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"
#include "engine/base/Object.h"

#include <string>

// Carries name, index, id, skipped flag and result code together as one engine object, filled
// through the setters and read through the getters. It checks nothing and keeps no link between
// the fields, so the sender has to set each one that matters.
class RewardData : public engine::Object {
public:
    // The reference lasts as long as the object and shows later changes; copy the text to keep it.
    const std::string& getRewardName() const { return rewardName_; }
    void setRewardName(std::string name) { rewardName_ = std::move(name); }
    long getRewardIndex() const { return rewardIndex_; }
    void setRewardIndex(long index) { rewardIndex_ = index; }
    const std::string& getRewardId() const { return rewardId_; }
    void setRewardId(std::string id) { rewardId_ = std::move(id); }
    bool getSkipped() const { return skipped_; }
    void setSkipped(bool skipped) { skipped_ = skipped; }
    RewardCode getRewardCode() const { return code_; }
    void setRewardCode(RewardCode code) { code_ = code; }

private:
    std::string rewardName_;
    long rewardIndex_ = 0;
    std::string rewardId_;
    bool skipped_ = false;
    // An object nobody has filled in reads as a failure, not as a reward.
    RewardCode code_ = RewardCode::Failed;
};
