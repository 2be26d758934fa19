/*
 * Plays skeleton animations one after another, with a cross-fade where the mix times name the
 * pair. playNow and enqueue choose what comes next, advance moves the clocks and starts the
 * waiting entries that are due, and apply writes the outcome into a pose. Both advance and apply
 * read the current animation, so an entry must have been given first.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

namespace engine {

namespace {

float placeOf(const AnimationTrack::Entry& entry) {
    return entry.animation->placeAfter(entry.time, entry.loops);
}

}  // namespace

void AnimationTrack::playNow(const Entry& entry, const MixTimes& mixes) {
    waiting_.clear();
    switchTo(entry, mixes);
}

void AnimationTrack::enqueue(const Entry& entry, const MixTimes& mixes) {
    if (current_.animation == nullptr) {
        switchTo(entry, mixes);
    } else {
        waiting_.push_back(entry);
    }
}

void AnimationTrack::advance(float seconds, const MixTimes& mixes) {
    current_.time += seconds;
    fading_.time += seconds;
    mixedSeconds_ = std::min(mixedSeconds_ + seconds, mixSeconds_);
    while (!waiting_.empty()) {
        Entry next = waiting_.front();
        // Time past the end and the delay carries over into the next entry: at 2.6 s of a 2 s
        // animation, with a delay of 0.5, the next one starts at 0.1.
        const float overdue = current_.time - current_.animation->duration - next.delay;
        if (overdue < -Clip::kTolerance) {
            return;
        }
        next.time = std::max(overdue, 0.0F);
        waiting_.pop_front();
        switchTo(next, mixes);
    }
    // While nothing waits, the time stays within one pass: whatever is queued follows that pass.
    current_.time = placeOf(current_);
}

void AnimationTrack::apply(SkeletonPose& pose) const {
    if (mixedSeconds_ >= mixSeconds_) {
        current_.animation->apply(pose, placeOf(current_));
        return;
    }
    // Both animations are applied to the same incoming pose, then blended: 0.1 s into a 0.4 s mix,
    // a quarter of the way to the goal.
    SkeletonPose goal = pose;
    current_.animation->apply(goal, placeOf(current_));
    fading_.animation->apply(pose, placeOf(fading_));
    pose.blendTowards(goal, mixedSeconds_ / mixSeconds_);
}

void AnimationTrack::switchTo(const Entry& entry, const MixTimes& mixes) {
    const auto mix = mixes.find({current_.animation, entry.animation});
    mixSeconds_ = mix != mixes.end() ? mix->second : 0;
    mixedSeconds_ = entry.time;
    // Just one animation can fade out, so a switch during a fade drops the older one.
    fading_ = std::exchange(current_, entry);
}

}  // namespace engine
