/*
 * Shows a list of sprite frames on a sprite at a steady pace, and holds a shared cache of
 * animations by name. The action keeps a reference to its animation and reads the frames from it
 * at every seek. Its start notes the picture to put back, seeks pick a frame from the time alone,
 * and the finish settles which picture remains.
 */
#include "engine/action/FrameAnimation.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

class Animate : public Action {
public:
    bool init(FrameAnimation* animation) {
        if (animation == nullptr) {
            return false;
        }
        animation_ = animation;
        const int loops = animation->getLoops();
        const float pass =
            animation->getSecondsPerFrame() * static_cast<float>(animation->getFrames().size());
        // Four frames of 0.1 seconds in two loops last 0.8. A negative loop count is endless, and
        // zero gives an action that ends at once.
        setDuration(loops < 0 ? kEndless : pass * static_cast<float>(loops));
        return true;
    }

protected:
    void onStart(Node& target) override {
        const auto* sprite = dynamic_cast<Sprite*>(&target);
        check(sprite != nullptr, "a frame animation needs a sprite");
        const bool restores = sprite != nullptr && animation_->restoresPicture();
        // Null when nothing is to be restored, which `showFrame` skips. Setting it on each start
        // also clears what an earlier run noted.
        original_ = restores ? sprite->getSpriteFrame() : nullptr;
    }

    void onSeek(Node& target, float seconds) override {
        const auto& frames = animation_->getFrames();
        const float perFrame = animation_->getSecondsPerFrame();
        // Guards the remainder and the division below against zero.
        if (!frames.empty() && perFrame > 0) {
            // At 0.55 seconds, with four frames of 0.1, five have passed and index 1 is shown. An
            // easing may ask for a time below zero, which is held at 0 because a negative float
            // cannot be converted to an unsigned number.
            const auto passed =
                static_cast<std::size_t>(std::max(seconds + kTolerance, 0.0F) / perFrame);
            showFrame(target, frames[passed % frames.size()]);
        }
    }

    void onFinish(Node& target) override {
        if (!animation_->getFrames().empty()) {
            // The last frame is shown even if a long tick jumped over it. The original follows
            // only here, so an animation that is stopped midway leaves its current frame on the
            // sprite.
            showFrame(target, animation_->getFrames().back());
        }
        showFrame(target, original_);
    }

private:
    static void showFrame(Node& target, SpriteFrame* frame) {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        if (sprite != nullptr && frame != nullptr) {
            sprite->setSpriteFrame(frame);
        }
    }

    Ref<FrameAnimation> animation_;
    Ref<SpriteFrame> original_;
};

}  // namespace

bool FrameAnimation::init(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, int loops,
                          bool restoresPicture) {
    frames_ = std::move(frames);
    // Dropped before anything counts them, so a missing frame shortens the pass and leaves no gap
    // in it.
    std::erase(frames_, nullptr);
    secondsPerFrame_ = secondsPerFrame;
    loops_ = loops;
    restoresPicture_ = restoresPicture;
    return true;
}

FrameAnimation* FrameAnimation::reversed() const {
    // A new animation that shares the frames; this one is unchanged.
    return create<FrameAnimation>(std::vector<Ref<SpriteFrame>>(frames_.rbegin(), frames_.rend()),
                                  secondsPerFrame_, loops_, restoresPicture_);
}

NamedCache<FrameAnimation>& animationCache() {
    // Not destroyed at exit, so that static objects torn down late can still use it.
    static auto* instance = new NamedCache<FrameAnimation>;
    return *instance;
}

Action* act::animate(FrameAnimation* animation) {
    return create<Animate>(animation);
}

}  // namespace engine
