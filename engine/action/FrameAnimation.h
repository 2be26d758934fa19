// A flip-book of sprite frames, played by `act::animate`.
#pragma once

#include "engine/base/NamedCache.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

class FrameAnimation : public Object {
public:
    static constexpr int kEndless = -1;

    // With 0 loops it shows its last frame at once. Null frames are left out. With
    // `restoresPicture`, the sprite gets back the picture it had once the animation has ended.
    bool init(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, int loops = 1,
              bool restoresPicture = false);

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    float getSecondsPerFrame() const { return secondsPerFrame_; }
    int getLoops() const { return loops_; }
    bool restoresPicture() const { return restoresPicture_; }

    FrameAnimation* reversed() const;

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float secondsPerFrame_ = 0;
    int loops_ = 1;
    bool restoresPicture_ = false;
};

NamedCache<FrameAnimation>& animationCache();

}  // namespace engine
