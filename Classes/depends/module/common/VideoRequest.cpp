#include "Classes/depends/module/common/VideoRequest.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/unlock/QMRewardManager.h"

namespace {

constexpr const char* kDelay = "delay";
constexpr const char* kAwaitingVideo = "awaiting video";
// A video that is closed early has no outcome, so the wait for one has to end by itself. The
// game stands still while the video covers it.
constexpr float kSecondsUntilVideoCovers = 0.5F;

}  // namespace

void VideoRequest::start(const std::string& sort, long position, float delay) {
    if (!timers_.isPending(kDelay) && !timers_.isPending(kAwaitingVideo)) {
        timers_.once(kDelay, delay, [this, sort, position] { ask(sort, position); });
    }
}

void VideoRequest::ask(const std::string& sort, long position) {
    timers_.once(kAwaitingVideo, kSecondsUntilVideoCovers, [] {});
    QMRewardManager::getInstance()->showRewardAd(sort, position);
    QMAudioUtil::getInstance()->pauseBackgroundMusic();
}
