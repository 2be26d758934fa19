/*
 * Foams a bone by touch. `dataRefresh` notes the area and the pixels of the bone's picture, and
 * each move is tested against them before a bubble is made. A move first drops the rinsed bubbles
 * from the results, then hands its earlier point to `createBubbles`, which the subclasses override
 * to change size, depth and pace. Each bubble is a child of the logic's node and is listed in the
 * results too.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_3.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "engine/action/Actions.h"
#include "engine/animation/Bone.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kRestTimer = "rest";
constexpr float kRestSeconds = 0.02F;
constexpr float kSeedScale = 0.1F;
constexpr float kGrowSeconds = 0.3F;
constexpr float kFadeSeconds = 0.3F;

constexpr int kLatherZ = -1;
constexpr float kLatherGrowSeconds = 0.1F;
constexpr float kSmallestLather = 0.5F;
constexpr float kLatherSizeStep = 0.1F;
constexpr int kLatherSizes = 10;
constexpr std::size_t kMostLather = 151;

const CreateDynamic kRegistered[] = {
    {"Logic_3", createRuntime<Logic_3>},
    {"Logic_1_ext", createRuntime<Logic_1_ext>},
    {"Logic_5_ext", createRuntime<Logic_5_ext>},
};

}  // namespace

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    const Bone* bone = findBone(bean().boneName);
    // A bean without a bone model returns before `check` is reached, so the message is kept for a
    // model that lacks the named bone.
    if (getBoneModel() == nullptr || !check(bone != nullptr, "操作逻辑的中的骨骼名称有误")) {
        return;
    }
    if (const Sprite* picture = bone->getPicture()) {
        readSpritePixels(*picture, followsBoneScale() ? bone->getRestPose().scale : Vec2(1, 1));
    }
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    // Bubbles that have been rinsed away must not count against making new ones.
    std::erase_if(results(), [](const Node* bubble) { return bubble->getParent() == nullptr; });
    // Only `Logic_3::createBubbles` starts this timer. The two subclasses never do, so they are
    // held back by the pixel test alone.
    if (!rest_.isPending(kRestTimer) && isInRect(previous)) {
        createBubbles(previous);
    }
}

void Logic_3::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(kLogicDoneEvent);
}

void Logic_3::clearResults() {
    fadeResultsAway(kFadeSeconds);
}

bool Logic_3::isInRect(Vec2 point) const {
    // The rectangle is tested first, so that only points within it are looked up in the mask. With
    // the origin at (100, 50), the point (130, 90) reads the pixel at (30, 40).
    return area_.contains(point) &&
           ScribbleUtil::getInstance()->getColor(mask_, point - area_.origin).a != 0;
}

void Logic_3::createBubbles(Vec2 point) {
    // A bubble that could not be made starts no rest, so the next move may try again at once.
    if (addBubble(point, 0, 1, kGrowSeconds)) {
        restBriefly();
    }
}

bool Logic_3::addBubble(Vec2 point, int z, float scale, float growSeconds) {
    auto* bubble = getNode() != nullptr ? create<Sprite>(bean().targetPath) : nullptr;
    if (bubble == nullptr) {
        return false;
    }
    bubble->setPosition(point);
    bubble->setScale(kSeedScale);
    bubble->runAction(act::scaleTo(growSeconds, scale));
    getNode()->addChild(bubble, z);
    addResult(bubble);
    return true;
}

bool Logic_3::addLather(Vec2 point) {
    // A draw of 3 gives 0.5 + 3 * 0.1 = 0.8.
    const float scale = kSmallestLather + rng().below(kLatherSizes) * kLatherSizeStep;
    return addBubble(point, kLatherZ, scale, kLatherGrowSeconds);
}

void Logic_3::restBriefly() {
    // The callback is empty because only the pending state of the timer is of use.
    rest_.once(kRestTimer, kRestSeconds, [] {});
}

void Logic_3::readSpritePixels(const Sprite& picture, Vec2 scale) {
    area_ = worldRectOf(picture);
    // Area and mask must take the same scale, or the offsets in `isInRect` would read the wrong
    // pixels. A picture of 200 by 100 with the scale (0.5, 2) covers 100 by 200.
    area_.size = {area_.size.width * scale.x, area_.size.height * scale.y};
    mask_ = ScribbleUtil::getInstance()->getImage(&picture, scale);
}

void Logic_1_ext::createBubbles(Vec2 point) {
    // Tested before adding: with 150 bubbles one more is made, with 151 none until some are rinsed
    // away.
    if (results().size() < kMostLather) {
        addLather(point);
    }
}
