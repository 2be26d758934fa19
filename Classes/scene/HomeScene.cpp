/*
 * Builds the title screen and answers its buttons until the story takes over. `init` lays out what
 * stays for the whole visit and fails if the button bar cannot be loaded; `onEnter` adds the age
 * button, an ad and the music, and `onEnterTransitionFinished` starts the movement and the
 * notices. The bar, age, skip, more-games and tips buttons share one callback, so their taps all
 * go through `btnClick`, which tells them apart by name or by pointer. Buttons, notices and tips
 * lie in one UI layer, where the depths below decide what covers what.
 */
#include "Classes/scene/HomeScene.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/CoinRewardPopup.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/Sparkle.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/LineNode.h"
#include "engine/ui/Text.h"

using namespace engine;

PerRun<bool> HomeScene::_isFirstHome{true};

namespace {

// Depths in the UI layer
constexpr int kBarDepth = 50;
// One below the controls, so that the advice text, which is added at control depth, is drawn over
// its own band.
constexpr int kAdviceBandDepth = 99;
constexpr int kControlDepth = 100;
constexpr int kRegistrationDepth = 101;
constexpr int kMoreGamesDepth = 150;
constexpr int kTipsDepth = 200;

constexpr const char* kAgeButton = "_Age";
constexpr const char* kTipsOkButton = "btn_ok";
constexpr Vec2 kAgeButtonPosition{55, 200};
constexpr float kAgeButtonScale = 0.1F;
constexpr Vec2 kTapSparklePosition{320, 230};
constexpr float kForegroundWaitGap = 100;
constexpr float kForegroundRiseSeconds = 0.15F;
constexpr const char* kGreeting = "sound/voice/home.mp3";

constexpr const char* kHealthAdvice =
    "抵制不良游戏,拒绝盗版游戏。注意自我保护,谨防受骗上当。"
    "适度游戏益脑,沉迷游戏伤身。合理安排时间,享受健康生活。";
constexpr float kNoticeFontSize = 23;
constexpr Size kAdviceBox{620, 60};
constexpr float kAdviceBandHeight = 70;
constexpr Color kAdviceBandColor{0, 0, 250, 100};
constexpr float kRegistrationY = 110;
constexpr Color kLinkColor{26, 23, 249};

// Asked twice: when the corner button is built, to decide whether it shows, and again at the tap,
// so a switch turned off in between still counts.
bool offersMoreGames() {
    return IRCManager::getInstance()->getSwitchState("MutualPush");
}

}  // namespace

bool HomeScene::init(std::string_view registration) {
    registration_ = registration;
    if (!initWithCSBFile("")) {
        return false;
    }
    // The rest of the class uses `uiLayer_` without further checks, so a bar that does not load
    // has to fail the whole screen.
    uiLayer_ = UIButtonLayer::create("res/home.csb", false);
    if (!uiLayer_) {
        return false;
    }
    addChild(NoBannerNode::create());
    setEventMark("Home");
    addPictures();
    uiLayer_->setDelegate(toBtnClick());
    addToUILayer(uiLayer_, kBarDepth);
    uiLayer_->playUIAction("default", false);
    addMoreGamesButton();
    prepareStory();
    return true;
}

StudioLayer::ButtonCallback HomeScene::toBtnClick() {
    return [this](Widget* sender, WidgetTouch type) { btnClick(sender, type); };
}

Button* HomeScene::addButton(const std::string& name, const std::string& picture) {
    auto* button = engine::create<Button>();
    button->setPictures(picture);
    button->setName(name);
    button->setTouchCallback(toBtnClick());
    addToUILayer(button, kControlDepth);
    return button;
}

void HomeScene::addPictures() {
    const Vec2 center = director().getVisibleCenter();
    if (auto* background = engine::create<Sprite>("bg/home_bg.jpg")) {
        background->setPosition(center);
        addToBgLayer(background);
    }
    bottomBg_ = engine::create<Sprite>("bg/home_bg_2.png");
    if (bottomBg_) {
        bottomBg_->setAnchorPoint({0.5F, 0});
        // The anchor is at the middle of the lower edge, so y is where the picture's bottom lies.
        // A picture 300 high starts at -300 - 100 = -400, which puts its top at -100, out of
        // sight; `onEnterTransitionFinished` later brings the bottom up to 0.
        bottomBg_->setPosition(center.x, -bottomBg_->getContentSize().height - kForegroundWaitGap);
        addToContentLayer(bottomBg_);
    }
}

void HomeScene::addMoreGamesButton() {
    Node* corner = KRHelper::loadRunCSBAction("res/btn_moregame.csb", "logo_in", false);
    addToUILayer(corner, kMoreGamesDepth);
    if (auto* button = findViewByName<Button>(corner, names::kHomeMoreGamesButton, toBtnClick())) {
        button->setVisible(offersMoreGames());
    }
}

// The stage

void HomeScene::onEnter() {
    // `onExit` sets this back to true. The two must stay a pair, as the flag lives in the shared
    // `GameData` and outlasts this scene.
    GameData::getInstance()->setHomeBanner(false);
    StudioLayer::onEnter();

    ageButton_ = addButton(kAgeButton, "bg/8.png");
    ageButton_->setAnchorPoint({0.5F, 0});
    ageButton_->setScale(kAgeButtonScale);
    ageButton_->setPosition(kAgeButtonPosition);

    QMAdsManager::getInstance()->showFullAds("home");
    QMAudioUtil::getInstance()->playBackGroundMusic(names::kMenuMusic, true);
}

void HomeScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    uiLayer_->playAnimationThen("logo_in",
                                [this] { uiLayer_->playUIAction("home_standby", true); });
    if (bottomBg_) {
        bottomBg_->runAction(act::moveTo(kForegroundRiseSeconds, {bottomBg_->getPositionX(), 0}));
    }
    QMAudioUtil::getInstance()->playEffect(kGreeting);
    // `exchange` reads the flag and clears it in one step, so the first arrival of the run takes
    // the upper branch and each later one the lower, which cuts the greeting off.
    if (std::exchange(_isFirstHome.value, false)) {
        QMAdsManager::getInstance()->showCrosspromoAds();
    } else {
        QMAudioUtil::getInstance()->stopEffectByPath(kGreeting);
    }
    addHealthAdvice();
    addSiteRegistration();
}

void HomeScene::onExit() {
    StudioLayer::onExit();
    GameData::getInstance()->setHomeBanner(true);
}

bool HomeScene::onBackKeyDown() {
    QMSystemFunction().popAlertDialog("确认退出游戏吗？", "取消");
    return true;
}

// Notices

void HomeScene::addHealthAdvice() {
    auto* label = engine::create<Text>(kHealthAdvice, names::kTextFont, kNoticeFontSize);
    if (label == nullptr) {
        return;
    }
    label->setName("health_advice");
    label->setBox(kAdviceBox);
    label->setAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    QMVisibleRect::setPosition(label, QMVisibleRect::getDesignCenter().x, 0, BorderType::DesignArea,
                               BorderType::Bottom);
    adviceLabel_ = label;
    adviceBg_ = engine::create<ColorLayer>(
        kAdviceBandColor, Size(director().getVisibleSize().width, kAdviceBandHeight));
    addToUILayer(adviceLabel_, kControlDepth);
    addToUILayer(adviceBg_, kAdviceBandDepth);
}

void HomeScene::hideAdvice() {
    // Both are tested because the notices exist only once the screen has fully come in and
    // `addHealthAdvice` has got its label.
    if (adviceBg_ && adviceLabel_) {
        adviceBg_->setVisible(false);
        adviceLabel_->setVisible(false);
    }
}

void HomeScene::addSiteRegistration() {
    if (registration_.empty()) {
        return;
    }
    auto* line = engine::create<Text>(registration_, "fonts/zhankugaoduanhei.ttf", kNoticeFontSize);
    if (line == nullptr) {
        return;
    }
    line->setName("site_registration");
    line->setColor(kLinkColor);
    line->setPosition(director().getVisibleCenter().x, kRegistrationY);
    line->setTouchEnabled(true);
    line->setTouchCallback(
        [this](Widget* sender, WidgetTouch type) { onICPTouched(sender, type); });
    addToUILayer(line, kRegistrationDepth);
    nodeAttachUnderline(line);
}

void HomeScene::nodeAttachUnderline(Node* node) {
    if (node != nullptr) {
        auto* underline = engine::create<LineNode>();
        // The segment runs in the node's own coordinates, from its lower left corner across its
        // width, and as a child it moves with the node. The width is read once, so the text must
        // be final before this is called.
        underline->addSegment({}, {node->getContentSize().width, 0}, 1, kLinkColor);
        node->addChild(underline);
    }
}

void HomeScene::onICPTouched(Widget* /*sender*/, WidgetTouch type) {
    if (type == WidgetTouch::Ended) {
        QMSystemFunction().showICPPage();
    }
}

// Buttons and pop-ups

void HomeScene::btnClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    QMAudioUtil::getInstance()->playEffect("sound/ui/bt_play.mp3");
    addSparkle(getUILayer(), "particle/play.plist",
               QMVisibleRect::getPositionAdapted(kTapSparklePosition), kControlDepth);

    const std::string& name = sender->getName();
    if (name == "btn_play") {
        QMAdsManager::getInstance()->showFullAds("start");
        // A second tap while the curtain is moving would otherwise start the story twice.
        sender->setEnabled(false);
        showStoryBegan();
    } else if (sender == skipButton_) {
        endStory();
    } else if (name == names::kHomeMoreGamesButton) {
        if (offersMoreGames()) {
            IRCManager::getInstance()->showNuvoMoreGame();
        }
    } else if (name == kAgeButton) {
        ageCSB();
    } else if (name == kTipsOkButton) {
        closeTips();
    }
}

void HomeScene::ageCSB() {
    // The handle is weak and nothing here clears it: it goes empty once `closeTips` has taken the
    // layer off the stage and the layer is gone, and only then can the tips open again.
    if (tipsLayer_) {
        return;
    }
    QMAudioUtil::getInstance()->playEffect(names::kPopSound);
    constexpr const char* kLayout = "res/app_tips.csb";
    tipsLayer_ = KRHelper::loadCSB(kLayout);
    tipsTimeline_ = KRHelper::getActionTimeLine(kLayout, tipsLayer_);
    // A layer without its timeline is not put on stage. `closeTips` works through the timeline
    // too, so such tips could not be closed.
    if (tipsTimeline_) {
        addToUILayer(tipsLayer_, kTipsDepth);
        tipsTimeline_->play("in");
        findViewByName<Button>(tipsLayer_, kTipsOkButton, toBtnClick());
    }
}

void HomeScene::closeTips() {
    if (tipsTimeline_) {
        tipsTimeline_->playThen("out", [this] { tipsLayer_->removeFromParent(); });
    }
}

void HomeScene::onIntegralWallReward(const Object* /*payload*/) {
    showOfferWallReward(this);
}
