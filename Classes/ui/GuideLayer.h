// A first-time hint. The screen darkens but for a hole over one control, where a hand taps; a tap
// in the hole closes the hint and reaches the control. Tip words, if any, are shown before that.
//
//     GuideLayer::showGuideOnNodeWithTipWords(scene, chooseButton, {});
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

class GuideLayer : public engine::ColorLayer {
public:
    using TipWords = std::vector<std::string>;

    // The hole has the shape of the target. A tip table holds the words in its column "value"; an
    // empty path means no words.
    static void showGuideOnNodeWithTipConfig(engine::Node* parent, engine::Node* target,
                                             const std::string& tipTable);
    static void showGuideOnNodeWithTipWords(engine::Node* parent, engine::Node* target,
                                            const TipWords& words);
    // The hole has the shape of the mask, a node without a parent that is placed in the world.
    static void showGuideWithMaskNodeWithTipConfig(engine::Node* parent, engine::Node* mask,
                                                   const std::string& tipTable);
    static void showGuideWithMaskNodeWithTipWords(engine::Node* parent, engine::Node* mask,
                                                  const TipWords& words);
    // A hint has one hole: with several targets none is shown.
    static void showGuideOnNodes(engine::Node* /*parent*/,
                                 const std::vector<engine::Node*>& /*targets*/,
                                 const std::string& /*tipTable*/) {}

    // The dark layer alone, for the caller to clip. Null without a parent or a mask.
    static GuideLayer* createWithGuideNode(engine::Node* parent, engine::Node* mask,
                                           std::function<void()> onFinish, const TipWords& words);
    bool init(engine::Node* parent, engine::Node* mask, std::function<void()> onFinish,
              const TipWords& words) {
        return initWithGuideNode(parent, mask, std::move(onFinish), words);
    }
    bool initWithGuideNode(engine::Node* parent, engine::Node* mask, std::function<void()> onFinish,
                           const TipWords& words);

    void onEnterTransitionFinished() override;

private:
    bool touchBegin(const engine::Touch& touch);
    void touchEnd(const engine::Touch& touch);

    void loadTipModelAndWords();
    void loadNextTipWords();
    // The tips take every touch but those on the skip button.
    bool tipTouchBegin(const engine::Touch& touch) const;
    void tipTouchEnd(const engine::Touch& touch);
    void onSkipButtonClicked(engine::WidgetTouch type);
    void finishTips();
    void showHandClickAnimation();

    engine::Rect hole_;
    engine::Vec2 handPosition_;
    engine::Weak<engine::Node> host_;
    std::function<void()> onFinish_;
    engine::Ref<engine::TouchListener> touchListener_;
    engine::Weak<engine::Node> hand_;

    TipWords words_;
    std::size_t tipsShown_ = 0;
    engine::Weak<engine::Node> tipLayout_;
    engine::Weak<engine::Timeline> tipTimeline_;
};
