/*
 * Pays a random number of coins at the end of a play area and then runs the caller's callback.
 * onEnter chooses the buttons; a tap leads to closeModuleSettlementLayer directly, or by way of a
 * video and onRewardAdsPlayed. Both ways end in getCoin, which pays once and hands over to finish
 * for the removal and the callback. doubled_ withdraws the video offer after a reward, and paid_
 * shuts out later taps and payments.
 */
#include "Classes/ui/ModuleSettlementLayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "Classes/unlock/QMRewardManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kDepth = 200;
constexpr int kFewestCoins = 5;
constexpr int kMostCoins = 10;
constexpr const char* kPlacement = "freeDouble";

// With a video on offer, these two stand in for the plain take button.
constexpr const char* kDeclineButton = "btn_get_1";
constexpr const char* kVideoButton = "btn_getfree";
constexpr const char* kDeclineTimer = "delay_show_btn_get";
constexpr float kDeclineDelay = 3;

}  // namespace

ModuleSettlementLayer* ModuleSettlementLayer::showInNode(Node* parent,
                                                         std::function<void()> onFinish) {
    // While a pop-up is open, the new onFinish is dropped and the open pop-up keeps its own. The
    // click sound below plays in either case.
    if (!m_pModuleSettlementLayer && parent != nullptr) {
        if (ModuleSettlementLayer* popup = create(parent, std::move(onFinish))) {
            m_pModuleSettlementLayer = popup;
            parent->addChild(popup, kDepth, "ModuleSettlementLayer");
            popup->showModuleSettlementLayer();
            QMAudioUtil::getInstance()->playEffect(names::kPopSound);
        }
    }
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    return m_pModuleSettlementLayer;
}

ModuleSettlementLayer* ModuleSettlementLayer::create(Node* parent, std::function<void()> onFinish) {
    return engine::create<ModuleSettlementLayer>(parent, std::move(onFinish));
}

bool ModuleSettlementLayer::init(Node* /*parent*/, std::function<void()> onFinish) {
    if (!initWithRequiredLayout("res/got.csb")) {
        return false;
    }
    onFinish_ = std::move(onFinish);
    // Clearing has to come before adding, or the pop-up would strike itself off the list.
    QMRewardManager::getInstance()->clearDelegates();
    QMRewardManager::getInstance()->addDelegate(this);

    // Drawn once and kept, so that the label and the payment agree: a label of +7 pays 7, or 14
    // after the video.
    amount_ = KRHelper::randomI(kFewestCoins, kMostCoins);
    if (auto* quantity = findView<Text>("quantity")) {
        quantity->setString(fmt::format("+{}", amount_));
    }
    return true;
}

ModuleSettlementLayer::~ModuleSettlementLayer() {
    QMRewardManager::getInstance()->removeDelegate(this);
}

void ModuleSettlementLayer::onEnter() {
    StudioLayer::onEnter();
    updateUI();
    // updateUI has just shown both the decline and the video button. The decline button is hidden
    // again for three seconds, after which updateUI brings it back, or shows the plain button if
    // the offer has lapsed. A change in the state of the ads also runs updateUI and may end the
    // wait sooner.
    if (offersDouble()) {
        // Asking for the video leaves this timer running: one that is closed early reports
        // nothing, and the child must still be able to go on.
        setViewVisible(kDeclineButton, false);
        scheduleOnce(kDeclineTimer, kDeclineDelay, [this] { updateUI(); });
    }
}

void ModuleSettlementLayer::showModuleSettlementLayer() {
    playAnimationThen("in", [this] { playAnimation("standby", true); });
}

bool ModuleSettlementLayer::offersDouble() const {
    const bool ready = QMAdsManager::getInstance()->isRewardAvailable(kPlacement);
    const bool hasAds = QMAdsManager::getInstance()->isAdsVersionPack();
    const bool switchedOn = IRCManager::getInstance()->getSwitchState("incentive_ad_2");
    return ready && hasAds && switchedOn && !doubled_;
}

void ModuleSettlementLayer::updateUI() {
    const bool offer = offersDouble();
    setViewVisible(names::kGetButton, !offer);
    setViewVisible(kDeclineButton, offer);
    setViewVisible(kVideoButton, offer);
}

void ModuleSettlementLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended || paid_) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == names::kGetButton || name == kDeclineButton) {
        closeModuleSettlementLayer(false);
    } else if (name == kVideoButton) {
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
        QMRewardManager::getInstance()->showRewardAd(kPlacement, 0);
        QMAudioUtil::getInstance()->pauseBackgroundMusic();
    }
}

void ModuleSettlementLayer::onRewardAdsPlayed(const std::string& /*name*/, RewardCode code,
                                              bool skipped, const std::string& /*rewardName*/,
                                              int /*rewardIndex*/, int /*amount*/) {
    // The result settles the buttons now. Left running, the timer would call updateUI with
    // doubled_ set, and so make the plain button visible while "click" plays.
    unschedule(kDeclineTimer);
    if (isRewarded(code) && !skipped) {
        doubled_ = true;
        closeModuleSettlementLayer(true);
    } else {
        updateUI();
    }
    QMAudioUtil::getInstance()->resumeBackgroundMusic();
}

// Without doubling, the coins are paid at once. With it, "click" repeats and nothing is paid until
// a tap on "bg" reaches onResultNodeClicked.
void ModuleSettlementLayer::closeModuleSettlementLayer(bool doubled) {
    if (Timeline* timeline = getActionTimeLine()) {
        // If "in" is still playing, "standby" must not follow what is played here.
        timeline->clearLastFrameCallback();
    }
    if (!doubled) {
        getCoin(false);
        playAnimation("getit");
        return;
    }
    playAnimation("click", true);
    findView<Widget>(
        "bg", [this](Widget* sender, WidgetTouch type) { onResultNodeClicked(sender, type); });
    // These buttons still lead to closeModuleSettlementLayer(false), so a tap on one would pay the
    // single amount before the doubled one is taken.
    for (const char* name : {names::kGetButton, kDeclineButton, kVideoButton}) {
        if (auto* button = findView<Widget>(name)) {
            button->setTouchEnabled(false);
        }
    }
    GameData::getInstance()->setGetModuleDouble(true);
}

void ModuleSettlementLayer::onResultNodeClicked(Widget* /*sender*/, WidgetTouch type) {
    if (type == WidgetTouch::Ended) {
        getCoin(true);
    }
}

void ModuleSettlementLayer::getCoin(bool doubled) {
    // Sets the flag and reads its old value in one step, so a second tap neither pays nor closes
    // again.
    if (std::exchange(paid_, true)) {
        return;
    }
    // Without a coin counter in the running scene no coins are added, but the pop-up still closes
    // and the callback still runs.
    if (CoinLayer* counter = CoinLayer::inRunningScene()) {
        counter->addCoinWithAction(doubled ? 2 * amount_ : amount_, director().getVisibleCenter(),
                                   false);
        counter->updateUI();
    }
    // The removal is left to an action instead of being called here, which keeps it out of the
    // touch handler that led to this method.
    runAction(act::call([this] { finish(); }));
}

void ModuleSettlementLayer::finish() {
    removeFromParent();
    // Emptied before the callback, so that the callback can open a new pop-up through showInNode
    // instead of being given this one.
    m_pModuleSettlementLayer.reset();
    if (onFinish_) {
        onFinish_();
    }
}
