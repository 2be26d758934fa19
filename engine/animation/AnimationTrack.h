// One track of a skeleton: the animation that plays, those that wait, and the one fading out.
#pragma once

#include "engine/animation/SkeletonData.h"

#include <deque>
#include <map>
#include <utility>

namespace engine {

// Seconds of cross-fade, by the animation that ends and the one that follows it.
using MixTimes = std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float>;

class AnimationTrack {
public:
    struct Entry {
        const SkeletonAnimation* animation = nullptr;
        bool loops = false;
        float delay = 0;
        float time = 0;
    };

    void playNow(const Entry& entry, const MixTimes& mixes);
    void enqueue(const Entry& entry, const MixTimes& mixes);
    void advance(float seconds, const MixTimes& mixes);
    void apply(SkeletonPose& pose) const;

    const SkeletonAnimation* getAnimation() const { return current_.animation; }

private:
    void switchTo(const Entry& entry, const MixTimes& mixes);

    Entry current_;
    Entry fading_;
    std::deque<Entry> waiting_;
    float mixSeconds_ = 0;
    float mixedSeconds_ = 0;
};

}  // namespace engine
