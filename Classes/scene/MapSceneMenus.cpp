// What lies over the map: its buttons, the model chooser and the reward pop-ups.
#include "Classes/component/controller/SceneEnter.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/module/dressup/DressModel.h"
#include "Classes/rewards/AdsRewardUILayer.h"
#include "Classes/rewards/CountDownRewardLayer.h"
#include "Classes/rewards/DailyBoundsLayer.h"
#include "Classes/scene/MapScene.h"
#include "Classes/scene/RatingGuideLayer.h"
#include "Classes/scene/SelectModelLayer.h"
#include "Classes/ui/CoinRewardPopup.h"
#include "Classes/ui/GuideLayer.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "Classes/unlock/QMRewardManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr int kBarDepth = 102;
// One above the bar. The chooser is a child of the bar, so the coins stay in view while it is
// open.
constexpr int kCounterDepth = 103;
// Within the bar. The chooser covers what else is on it, except the button that leads back.
constexpr int kChooserDepth = 101;
constexpr float kChooserFadeSeconds = 2;

constexpr const char* kModelButton = "btn_model";
constexpr const char* kBackButton = "btn_back";
constexpr const char* kVideoGiftButton = "btn_gift";
constexpr const char* kChooser = "modelLayer";
constexpr const char* kHomeImage = "ui/map/btn_map_home.png";
constexpr Vec2 kVideoGiftPosition{0, 600};

constexpr const char* kModelKey = "modelID";
constexpr int kModelCount = 5;

// One line comes twice as often as the others.
constexpr const char* kCheers[] = {"great", "brilliant", "brilliant", "cool", "nice"};
constexpr float kCheerSeconds = 4;

// A missing number, or one outside 1 to 5, gives girl 1: a stored 0 or 6 is not passed on to the
// picture names.
int storedModel() {
    const int model = settings().getInt(kModelKey, 1);
    return model >= 1 && model <= kModelCount ? model : 1;
}

}  // namespace

// False when the bar does not load, which makes init fail; the other methods here use `uiLayer_`
// without testing it.
bool MapScene::initUi() {
    uiLayer_ = UIButtonLayer::create(names::kButtonBarLayout, false);
    if (!uiLayer_) {
        return false;
    }
    uiLayer_->setDelegate(toBtnClick());
    addToUILayer(uiLayer_, kBarDepth);
    uiLayer_->setButtonVisable(names::kNextButton, false);
    // The button keeps its name and gets the home picture, because on the map it leads home.
    uiLayer_->changeButton(names::kMapButton, names::kMapButton, kHomeImage);
    uiLayer_->playUIAction("default", false);

    coinLayer_ = CoinLayer::create(names::kCoinLayout);
    addToUILayer(coinLayer_, kCounterDepth);

    // Has to come before showCurrentModel, which takes the number for the button's picture from
    // GameData.
    GameData::getInstance()->setModeId(storedModel());
    showCurrentModel();
    return true;
}

StudioLayer::ButtonCallback MapScene::toBtnClick() {
    return [this](Widget* sender, WidgetTouch type) { btnClick(sender, type); };
}

// Buttons are told apart by name alone. openChooser renames the map button to the back button, so
// while the chooser is open the same button closes it instead of going home.
void MapScene::btnClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == kModelButton) {
        openChooser();
    } else if (name == kBackButton) {
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
        hideSelectedModel();
    } else if (name == names::kMapButton) {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Home);
    } else if (name == kVideoGiftButton) {
        takeVideoGift();
    }
}

// The model

void MapScene::showCurrentModel() {
    if (auto* button = findView<Button>(kModelButton)) {
        button->setNormalPicture(
            fmt::format("ui/map/btn_modle{}.png", GameData::getInstance()->getModeId()));
    }
}

// Called for the first map of a run and again after a girl is chosen. When no figure can be
// prepared, nothing is dressed.
void MapScene::initializeModel() {
    if (Skeleton* model = prepareDressModel()) {
        GameData::getInstance()->changedByIndexData(model, dressFolderOf);
    }
}

void MapScene::openChooser() {
    // The state runs Closed, Opening, Open, Closing and back to Closed. Starting from Closed alone
    // keeps a second tap during the animation from adding another chooser.
    if (chooser_ != Chooser::Closed) {
        return;
    }
    chooser_ = Chooser::Opening;
    // The button is swapped after the bar has animated out, so the player does not see it change;
    // playEnterAction then brings the bar back in.
    uiLayer_->playAnimationThen(names::kButtonsOut, [this] {
        chooser_ = Chooser::Open;
        uiLayer_->changeButton(names::kMapButton, kBackButton, names::kBackImage);
        uiLayer_->playEnterAction();
        showSelectedModel();
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    });
}

void MapScene::showSelectedModel() {
    SelectModelLayer* chooser = SelectModelLayer::create();
    chooser->setCoinLayer(coinLayer_);
    uiLayer_->addChild(chooser, kChooserDepth, kChooser);
    chooser->showWithFade(kChooserFadeSeconds);
    chooser->setSelectDelegate([this](long model) { onModelChosen(model); });
    // The bar's own buttons go to 102, over the chooser at 101, which would otherwise cover the
    // way back. hideSelectedModel restores the depth.
    uiLayer_->getUILayer()->setLocalZOrder(kChooserDepth + 1);
    QMAudioUtil::getInstance()->playEffect("sound/voice/choose_model.mp3");
}

void MapScene::hideSelectedModel() {
    // A request during the opening or closing animation is dropped, so the button swap and the
    // removal happen once for each opening.
    if (chooser_ != Chooser::Open) {
        return;
    }
    chooser_ = Chooser::Closing;
    uiLayer_->playAnimationThen(names::kButtonsOut, [this] {
        chooser_ = Chooser::Closed;
        uiLayer_->changeButton(kBackButton, names::kMapButton, kHomeImage);
        uiLayer_->playEnterAction();
        uiLayer_->removeChildByName(kChooser);
        uiLayer_->getUILayer()->setLocalZOrder(kUILayerDepth);
    });
}

// Stores the choice first, then rebuilds the figure. The new number must be in GameData before
// initializeModel and showCurrentModel run, and the old figure must be dropped before a new one is
// prepared.
void MapScene::onModelChosen(long model) {
    QMAnalysis::getInstance()->sendEvent("SelectModel", fmt::format("Model{}", model));
    settings().setInt(kModelKey, static_cast<int>(model));
    settings().flush();

    GameData* game = GameData::getInstance();
    game->setModeId(static_cast<int>(model));
    game->clearMakeUpSprite();
    // The old figure has the last girl's make-up painted on; a new one has its own face.
    game->setDressModel(nullptr);
    initializeModel();
    showCurrentModel();

    const char* cheer = kCheers[rng().below(std::size(kCheers))];
    QMAudioUtil::getInstance()->playModelEffect(fmt::format("sound/voice/{}.mp3", cheer),
                                                kCheerSeconds);
    // Closes the chooser as the back button does, so both ways out restore the bar through the
    // same steps.
    hideSelectedModel();
}

// Reached when the daily bonus is closed, so that the guide does not appear over it.
void MapScene::showChooserGuide() {
    if (!KRHelper::isFirstTimeToDo("KEY_GUIDE_SELECT_MODEL")) {
        return;
    }
    const Node* button = findView(kModelButton);
    auto* hole = engine::create<Sprite>("res/assets_ld/public/button/btn_next.png");
    if (button != nullptr && hole != nullptr) {
        // The picture is not a child of the button, so the button's centre is converted to world
        // coordinates to lay one over the other.
        hole->setPosition(button->toWorld(button->getContentSize().center()));
        GuideLayer::showGuideWithMaskNodeWithTipWords(this, hole, {});
    }
}

// Rewards

void MapScene::showRewards() {
    CountDownRewardLayer::showInNode(uiLayer_, 0);
    // Posted tasks run later, when the map may already be gone. The weak reference turns null in
    // that case, and the task does nothing.
    scheduler().post([bar = Weak(uiLayer_)] {
        if (bar && IRCManager::getInstance()->showRatingntrance()) {
            RatingGuideLayer::showInNode(bar, 0);
        }
    });
    // After the prompt, at the same depth, so that the store's button stays above it.
    scheduler().post([bar = Weak(uiLayer_)] {
        // The store layer needs three things: a bar that still exists, the ads version of the pack
        // and the switch turned on.
        if (bar && QMAdsManager::getInstance()->isAdsVersionPack() &&
            IRCManager::getInstance()->getSwitchState("incentive_ad_2")) {
            AdsRewardUILayer::showInNode(bar);
        }
    });
}

void MapScene::showDailyBonus() {
    // Null when no bonus is shown; the chooser guide is then not started from here.
    if (DailyBoundsLayer* bonus = DailyBoundsLayer::showInNode(coinLayer_, nullptr)) {
        bonus->setCloseCallback([this] { showChooserGuide(); });
    }
}

void MapScene::onRewardAdsPlayed(const std::string& /*name*/, RewardCode /*code*/, bool /*skipped*/,
                                 const std::string& /*rewardName*/, int /*rewardIndex*/,
                                 int /*amount*/) {
    // The outcome is ignored: played through, skipped or failed, the music that takeVideoGift
    // paused comes back.
    QMAudioUtil::getInstance()->resumeBackgroundMusic();
}

void MapScene::videoButtonEnter() {
    // One gift button at a time. The reference is weak, so it becomes null once the node is
    // destroyed and a new button can be brought in.
    if (videoButton_) {
        return;
    }
    videoButton_ = KRHelper::loadRunCSBAction("res/gift_bag.csb", "in", true);
    if (videoButton_) {
        videoButton_->setPosition(kVideoGiftPosition);
        // The scene graph takes ownership here; `videoButton_` alone would not keep the node
        // alive.
        addToUILayer(videoButton_);
        findViewByName<Button>(videoButton_, kVideoGiftButton, toBtnClick());
    }
}

void MapScene::videoButtonExit() {
    uiLayer_->playUIAction("vedio_out", false);
}

void MapScene::takeVideoGift() {
    // The member is cleared together with the removal, so a later videoButtonEnter is not held
    // back by the old button.
    if (Node* button = std::exchange(videoButton_, nullptr)) {
        button->removeFromParent();
    }
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    QMRewardManager::getInstance()->showRewardAd("map", 0);
    QMAudioUtil::getInstance()->pauseBackgroundMusic();
}

void MapScene::rewardCloseCallBack(const AdsNotification& notification) {
    // Other states leave the music paused, since the ad may still be on screen.
    if (notification.status == AdsNotification::Status::Closed) {
        QMAudioUtil::getInstance()->resumeBackgroundMusic();
    }
}

void MapScene::onIntegralWallReward(const Object* /*payload*/) {
    logInfo("onIntegralWallReward===>");
    showOfferWallReward(this, [this] {
        // The reward callback runs later and refreshes the counter, if there is one, to show the
        // new total.
        if (coinLayer_) {
            coinLayer_->updateUI();
        }
    });
}
