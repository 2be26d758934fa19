// The opening story, as the title screen plays it.
#include "Classes/component/controller/SceneEnter.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/scene/HomeScene.h"
#include "engine/action/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The timer in `showStory` ends the story after this time, whatever the animation is doing, so the
// two lengths must be kept in step. The last caption, from second 20, thus stands for 16 seconds.
constexpr float kStorySeconds = 36;
constexpr Vec2 kStoryPosition{320, 560};
constexpr int kCaptionDepth = 10;
constexpr float kCaptionFontSize = 30;
constexpr float kSkipMargin = 16;
constexpr float kSkipPulseSeconds = 0.45F;
constexpr float kSkipPulseScale = 1.2F;

struct Caption {
    // Seconds from the start of the story, not from the caption before.
    float from;
    const char* words;
};

constexpr Caption kCaptions[] = {
    {0, "你好，我叫艾玛，今天是我14岁生日。今晚我想办一个超棒的生日派对。"},
    {8, "我邀请了我所有的好朋友，我们会把这个派对办得独一无二。哇！我已经等不及来策划派对啦！"},
    {16, "自已做生日蛋糕是一个聪明的选择，等一会儿就开始做蛋糕啦。"},
    {20, "派对最激动人心的是拆开朋友送的礼物那一瞬间，哇！我超级期待今晚会得到什么呢！"},
};

}  // namespace

void HomeScene::prepareStory() {
    skipButton_ = addButton("btn_skip", "res/assets_ld/home/btn_skip.png");
    QMVisibleRect::setPosition(skipButton_, kSkipMargin, kSkipMargin, BorderType::Right,
                               BorderType::Top);
    skipButton_->setVisible(false);
    for (const char* page : {"animation/story/skeleton.png", "animation/story/skeleton2.png"}) {
        storyTextures_.emplace_back(textureCache().load(page));
    }
}

void HomeScene::showStoryBegan() {
    uiLayer_->playAnimationThen("curtain", [this] {
        hideAdvice();
        showStory();
    });
}

void HomeScene::showStory() {
    addShowStoryDialog();
    uiLayer_->setViewVisible("Sprite_1", false);
    uiLayer_->setViewVisible("Sprite_2", false);
    // Hides the bar alone. The skip button is its sibling in `getUILayer()`, not its child, so it
    // can still appear.
    uiLayer_->setVisible(false);
    KRHelper::addNodeEvent(getUILayer(), [this](const KRHelper::_EventParams& touch) {
        if (touch.isTouchEnded()) {
            offerSkip();
        }
    });

    if (auto* story = engine::create<Skeleton>("animation/story/skeleton.json",
                                               "animation/story/skeleton.atlas")) {
        story->setName("story");
        story->setPosition(QMVisibleRect::getPositionAdapted(kStoryPosition));
        story->setAnimation(0, "animation", false);
        addToUILayer(story);
    }
    QMAudioUtil::getInstance()->playBackGroundMusic("sound/model/story.mp3", true);
    runAction(act::after(kStorySeconds, endStory));
}

void HomeScene::addShowStoryDialog() {
    Node* dialog = KRHelper::loadRunCSBAction("res/story.csb", "in", false);
    addToUILayer(dialog, kCaptionDepth);
    auto* text = findViewByName<Text>(dialog, "Text");
    if (text == nullptr) {
        return;
    }
    text->setFontSize(kCaptionFontSize);
    text->setString(kCaptions[0].words);
    // Each caption gets an action of its own and all of them start now, which is why `from` counts
    // from the beginning: the third appears at 16 s, not at 0 + 8 + 16 = 24 s. `words` is copied
    // as a pointer to a literal, which outlives the loop.
    for (const Caption& caption : kCaptions) {
        text->runAction(
            act::after(caption.from, [text, words = caption.words] { text->setString(words); }));
    }
}

void HomeScene::offerSkip() {
    skipButton_->setVisible(true);
    // Stops a pulse that is still running, so touches in quick succession restart it instead of
    // piling up. One offer takes 2 x (0.45 + 0.45) = 1.8 s and ends at scale 1.
    skipButton_->stopAllActions();
    Action* pulse = act::sequence(act::scaleTo(kSkipPulseSeconds, kSkipPulseScale),
                                  act::scaleTo(kSkipPulseSeconds, 1));
    skipButton_->runAction(act::repeat(pulse, 2));
}

// Static, so the timer can call it without holding the scene; the skip button ends here too.
void HomeScene::endStory() {
    QMAudioUtil::getInstance()->stopBackGroundMusic();
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
}
