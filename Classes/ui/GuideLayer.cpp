/*
 * Shades the screen except for a hole in the shape of a mask, and leads the player to tap there.
 * The four ways in meet in showGuideWithMaskNodeWithTipWords, which puts the shade inside an
 * inverted clip. If there are words they are shown first, and reading or skipping them brings the
 * pointing hand; otherwise the hand comes at once. A touch that ends in the hole removes the hand
 * and runs onFinish_, which removes the clip and the shade in it.
 */
#include "Classes/ui/GuideLayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/component/data/CSVParse.h"
#include "Classes/ui/UiNames.h"
#include "engine/base/Log.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Settings.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <limits>

using namespace engine;

namespace {

constexpr Color kShade{0, 0, 0, 160};
constexpr int kShadeDepth = 32767;
constexpr int kTopDepth = std::numeric_limits<int>::max();
constexpr const char* kTipLayout = "res/map_guide.csb";
constexpr const char* kSkipButton = "btn_skip";
// True once the tips have been read to the end or skipped; they are then no longer spoken.
constexpr const char* kTipsHeardKey = "isFirstGuideword";

GuideLayer::TipWords readTipWords(const std::string& tipTable) {
    GuideLayer::TipWords words;
    // An empty path gives no words, which leads straight to the hand. Reading starts at row 1, so
    // a table of four rows gives three tips.
    if (const CSVParse* table = tipTable.empty() ? nullptr : CSVParse::create(tipTable)) {
        for (unsigned row = 1; row < table->getRows(); ++row) {
            words.emplace_back(table->getDatas(row, "value"));
        }
    }
    return words;
}

Node* maskShapedLike(Node* target) {
    const RenderTexture* capture = target != nullptr ? KRHelper::captureNodeImage(target) : nullptr;
    if (capture == nullptr) {
        return nullptr;
    }
    auto* mask = create<Sprite>(capture->getTexture());
    mask->setFlippedY(true);
    // Placed in world points, since the mask will not hang from the target's own parent.
    mask->setPosition(target->toWorld(target->getContentSize().center()));
    return mask;
}

}  // namespace

void GuideLayer::showGuideOnNodeWithTipConfig(Node* parent, Node* target,
                                              const std::string& tipTable) {
    showGuideWithMaskNodeWithTipConfig(parent, maskShapedLike(target), tipTable);
}

void GuideLayer::showGuideOnNodeWithTipWords(Node* parent, Node* target, const TipWords& words) {
    showGuideWithMaskNodeWithTipWords(parent, maskShapedLike(target), words);
}

void GuideLayer::showGuideWithMaskNodeWithTipConfig(Node* parent, Node* mask,
                                                    const std::string& tipTable) {
    showGuideWithMaskNodeWithTipWords(parent, mask, readTipWords(tipTable));
}

void GuideLayer::showGuideWithMaskNodeWithTipWords(Node* parent, Node* mask,
                                                   const TipWords& words) {
    auto* clip = create<ClipNode>(mask);
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    const auto close = [clip] { clip->removeFromParent(); };
    // A null mask, as from a target that could not be captured, is refused by initWithGuideNode;
    // then neither the clip nor the shade is added to the parent.
    if (GuideLayer* shade = createWithGuideNode(parent, mask, close, words)) {
        clip->addChild(shade, 0, "GuideLayer");
        parent->addChild(clip, kShadeDepth);
    }
}

GuideLayer* GuideLayer::createWithGuideNode(Node* parent, Node* mask,
                                            std::function<void()> onFinish, const TipWords& words) {
    return create<GuideLayer>(parent, mask, std::move(onFinish), words);
}

bool GuideLayer::initWithGuideNode(Node* parent, Node* mask, std::function<void()> onFinish,
                                   const TipWords& words) {
    if (!ColorLayer::init(kShade) || parent == nullptr || mask == nullptr) {
        return false;
    }
    words_ = words;
    onFinish_ = std::move(onFinish);
    host_ = parent;
    // Touches are tested against this rectangle around the mask, not against the outline that is
    // seen.
    hole_ = KRHelper::getNodeRect(mask);
    handPosition_ = mask->getPosition();
    touchListener_ =
        input().addTouchListener(this, {.began = [this](Touch& touch) { return touchBegin(touch); },
                                        .ended = [this](Touch& touch) { touchEnd(touch); },
                                        .swallows = true});
    if (words_.empty()) {
        showHandClickAnimation();
    } else {
        loadTipModelAndWords();
    }
    return true;
}

void GuideLayer::onEnterTransitionFinished() {
    ColorLayer::onEnterTransitionFinished();
    if (Timeline* timeline = tipTimeline_) {
        timeline->playThen("in", [timeline] { timeline->play("standby", true); });
    }
}

// The hole

bool GuideLayer::touchBegin(const Touch& touch) {
    if (hole_.contains(touch.getLocation())) {
        // The touch is let through as well as followed, so that what lies under the hole gets the
        // tap too.
        touchListener_->setSwallows(false);
    }
    return true;
}

void GuideLayer::touchEnd(const Touch& touch) {
    if (hole_.contains(touch.getLocation()) && onFinish_) {
        // The hand hangs from the host, not from the clip, so closing the clip would leave it
        // behind.
        if (hand_) {
            hand_->removeFromParent();
        }
        // The member is emptied before the call, so it runs only once. The call removes the clip
        // and may destroy this layer with it, so nothing may use a member afterwards.
        std::exchange(onFinish_, nullptr)();
    }
}

void GuideLayer::showHandClickAnimation() {
    // Emptying tipLayout_ also makes any later loadNextTipWords return at once.
    if (Node* tips = std::exchange(tipLayout_, nullptr)) {
        tips->removeFromParent();
    }
    hand_ = KRHelper::loadRunCSBAction(names::kClickLayout, "click", true);
    if (hand_ && host_) {
        hand_->setPosition(handPosition_);
        host_->addChild(hand_, kTopDepth, "guide_hand");
    }
}

// The tips

void GuideLayer::loadTipModelAndWords() {
    Node* tips = loadLayout(kTipLayout);
    if (tips == nullptr) {
        showHandClickAnimation();
        return;
    }
    tipLayout_ = tips;
    tips->setContentSize(director().getVisibleSize());
    applyLayout(*tips);
    host_->addChild(tips, kTopDepth, "guide_tips");
    tipTimeline_ = Timeline::load(kTipLayout, tips);
    if (Node* unused = tips->findByName("skip_ScrollView")) {
        unused->setVisible(false);
    }

    // The tips hang from the host and may outlast this layer, so their callbacks hold it weakly.
    const Weak self(this);
    if (auto* skip = tips->findByName<Widget>(kSkipButton)) {
        skip->setTouchCallback([self](Widget*, WidgetTouch type) {
            if (self) {
                self->onSkipButtonClicked(type);
            }
        });
    }
    const auto began = [self](Touch& touch) { return self && self->tipTouchBegin(touch); };
    const auto ended = [self](Touch& touch) {
        if (self) {
            self->tipTouchEnd(touch);
        }
    };
    input().addTouchListener(tips, {.began = began, .ended = ended, .swallows = true});
    loadNextTipWords();
}

// Refuses a touch on the skip button, which is left to answer for itself. Without such a button
// the tips take the touch wherever it is.
bool GuideLayer::tipTouchBegin(const Touch& touch) const {
    const Node* skip = tipLayout_ ? tipLayout_->findByName(kSkipButton) : nullptr;
    return skip == nullptr || !KRHelper::isPointInNode(touch.getLocation(), skip);
}

void GuideLayer::tipTouchEnd(const Touch& touch) {
    // Tested again at the end, so a finger that slides onto the skip button does not turn to the
    // next tip.
    if (tipTouchBegin(touch)) {
        loadNextTipWords();
    }
}

void GuideLayer::loadNextTipWords() {
    if (!tipLayout_) {
        return;
    }
    // tipsShown_ is both the index of the next tip and the number of those shown. With two tips,
    // the first call shows words_[0] with voice 1, the second words_[1] with voice 2, and the
    // third finishes.
    if (tipsShown_ == words_.size()) {
        finishTips();
        return;
    }
    if (auto* text = tipLayout_->findByName<Text>("Text_1")) {
        text->setString(words_[tipsShown_]);
    }
    ++tipsShown_;
    if (!settings().getBool(kTipsHeardKey)) {
        // Cuts off the voice of the tip before, which may still be speaking.
        QMAudioUtil::getInstance()->stopAllEffect();
        QMAudioUtil::getInstance()->playEffect(
            fmt::format("sounds/voice/map_leadinline{}.mp3", tipsShown_));
    }
}

void GuideLayer::onSkipButtonClicked(WidgetTouch type) {
    if (type == WidgetTouch::Ended) {
        finishTips();
        QMAudioUtil::getInstance()->stopAllEffect();
        QMAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3");
    }
}

// Reached both by reading to the end and by skipping. When the tip layout does not load this is
// not called, so the tips do not count as heard.
void GuideLayer::finishTips() {
    showHandClickAnimation();
    settings().setBool(kTipsHeardKey, true);
    settings().flush();
}
