/*
 * Shows the free store, where watching videos earns items. `updateUI` redraws each row from the
 * stored counts and offers, and runs again after a reward, a prize, a newly loaded ad or the end
 * of a wait. A tap on a watch button notes the row and starts a video; the ad manager reports back
 * through the delegate methods, and `dealAdsReward` credits the noted row. Once the count reaches
 * the target, the take button replaces the watch button and hands over the item, or coins if none
 * is left.
 */
#include "Classes/rewards/AdsRewardLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/rewards/AdsRewardDataManager.h"
#include "Classes/rewards/Prizes.h"
#include "Classes/rewards/RewardClock.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Components.h"
#include "engine/ui/LoadingBar.h"

using namespace engine;

namespace {

constexpr const char* kPlacement = "freeShop";
constexpr const char* kWatchButton = "btn_watch";
constexpr const char* kCountDownPanel = "Panel_2";
constexpr const char* kCountDownTimer = "count_down";
constexpr int kButtonHintTag = 5555;
constexpr int kCoinsInPlaceOfItem = 10;

QMAdsManager& ads() {
    return *QMAdsManager::getInstance();
}

AdsRewardDataManager& store() {
    return *AdsRewardDataManager::getInstance();
}

// Asking for the offer may draw and store a new one. Null means there is no item to give, and both
// the icon and the prize then turn to coins.
CSVItem* itemOfferedBy(const std::string& row) {
    return IRCManager::getInstance()->findCSVItem(store().getRewardProductID(row));
}

}  // namespace

void AdsRewardLayer::show(Node* parent) {
    // A layout that fails to load leaves no popup, and then nothing is added.
    if (AdsRewardLayer* popup = create()) {
        Node* holder = parent != nullptr ? parent : director().getRunningScene();
        holder->addChild(popup, kRewardPopupDepth, "AdsRewardLayer");
    }
}

bool AdsRewardLayer::init() {
    if (!initWithRequiredLayout("res/freestore.csb")) {
        return false;
    }
    // Hidden until the first tick of the countdown, which fills in the time and shows the panel.
    setViewVisible(kCountDownPanel, false);
    addChild(NoBannerNode::create());
    return true;
}

AdsRewardLayer::~AdsRewardLayer() {
    // Repeats what `onExit` does, for a layer destroyed without having left the stage; the ad
    // manager must not keep a pointer to it.
    ads().removeDelegate(this);
}

bool AdsRewardLayer::isRewardAdsReady() {
    // Any wait means not ready. With no wait left, the last second of a rest also needs a video to
    // be available.
    const VideoRation ration;
    return ration.secondsToWait() == 0 &&
           (!ration.isLastSecondOfRest() || ads().isRewardAvailable("freeElement"));
}

std::string AdsRewardLayer::getWidgetData(const Node* node) {
    // A null node and a node without the component both read as "".
    const auto* data = node != nullptr ? node->findAttachment<CustomDataComponent>() : nullptr;
    return data != nullptr ? data->getText() : "";
}

void AdsRewardLayer::onEnter() {
    StudioLayer::onEnter();
    // Joined before the first redraw and left in `onExit`, so ad reports arrive while the layer is
    // on stage.
    ads().addDelegate(this);
    playAnimation("in");
    updateUI();
}

void AdsRewardLayer::onExit() {
    ads().removeDelegate(this);
    unscheduleAll();
    StudioLayer::onExit();
}

// What it shows

void AdsRewardLayer::updateUI() {
    const bool mustWait = getNextAdsTime() > 0;
    const bool mayWatch = ads().isRewardAvailable(kPlacement) && !mustWait;
    const Node* shelf = findView("bg_1_0");
    for (const std::string& name : store().getRewardItemName()) {
        // Table and layout are matched by name, and a row that has no node in the layout is
        // skipped.
        if (Node* row = shelf != nullptr ? shelf->getChildByName(name) : nullptr) {
            showProgress(*row, mayWatch);
            showOffer(*row);
        }
    }
    // The timer runs while there is a wait. When the wait is over, this same method hides the
    // panel and stops it.
    if (mustWait) {
        schedule(kCountDownTimer, 1, [this](float seconds) { updateCountDownTime(seconds); });
    } else {
        setViewVisible(kCountDownPanel, false);
        unschedule(kCountDownTimer);
    }
}

void AdsRewardLayer::showProgress(Node& row, bool mayWatch) {
    const int count = store().getItemCurrentCount(row.getName());
    const int target = store().getItemTarget(row.getName());
    if (Node* take = row.getChildByName(names::kGetButton)) {
        // Take and watch are never visible together: at 2 of 3 the child can watch, from 3 of 3 on
        // the child can take.
        take->setVisible(count >= target);
    }
    if (auto* watch = row.getChildByName<Button>(kWatchButton)) {
        watch->setVisible(count < target);
        watch->setEnabled(mayWatch);
    }
    setViewText(&row, "grade", fmt::format("{}/{}", count, target));
    if (auto* bar = row.getChildByName<LoadingBar>("LoadingBar_1")) {
        // A count of 3 with a target of 5 gives 60. The target is at least 1, so the division is
        // always defined.
        bar->setPercent(100 * static_cast<float>(count) / static_cast<float>(target));
    }
}

void AdsRewardLayer::showOffer(Node& row) {
    auto* icon = row.getChildByName<Sprite>("icon");
    if (icon == nullptr) {
        return;
    }
    // `try_emplace` keeps the layout's own picture from the first call and ignores later ones,
    // when the icon may already show an item. Without it there would be no coin picture to go back
    // to.
    Texture* coins = coinIcons_.try_emplace(row.getName(), icon->getTexture()).first->second;
    if (const CSVItem* item = itemOfferedBy(row.getName())) {
        icon->setTexture(prizeIconPath(*item));
    } else {
        icon->setTexture(coins);
    }
}

void AdsRewardLayer::updateCountDownTime(float /*seconds*/) {
    const std::int64_t wait = getNextAdsTime();
    // Whole hours are dropped: a wait of 3725 seconds leaves 125 after the hour, shown as 2
    // minutes and 5 seconds.
    const std::int64_t minutes = wait % kSecondsPerHour / kSecondsPerMinute;
    const std::int64_t seconds = wait % kSecondsPerMinute;
    logInfo("minute--------->{}", minutes);
    logInfo("second--------->{}", seconds);
    setViewVisible(kCountDownPanel, true);
    setViewText(getRootNode(), "minute", std::to_string(minutes));
    setViewText(getRootNode(), "sec", std::to_string(seconds));
    // A wait of exactly one hour also adds up to 0 here; `updateUI` asks for the wait again and,
    // finding one, keeps the timer.
    if (minutes + seconds == 0) {
        updateUI();
    }
}

// What the child does

void AdsRewardLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    // Once closing has begun, taps are ignored while the layer animates out.
    if (type != WidgetTouch::Ended || closing_) {
        return;
    }
    sender->removeChildByTag(kButtonHintTag);
    const std::string& name = sender->getName();
    if (name == names::kCloseButton) {
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
        closeAdsRewardLayer();
    } else if (name == kWatchButton) {
        // The button's parent is the row's node, whose name is also the row's name in the table.
        watchFor(sender->getParent()->getName());
    } else if (name == names::kGetButton) {
        takePrize(sender->getParent()->getName());
    }
}

void AdsRewardLayer::watchFor(const std::string& row) {
    QMAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3");
    // Noted before the video starts, because the reward report is credited to this name.
    m_sRewardItemName = row;
    ads().showRewardAds(kPlacement);
}

void AdsRewardLayer::takePrize(const std::string& row) {
    if (CSVItem* item = itemOfferedBy(row)) {
        // Purchased before the row is cleared below, so that the new draw can't offer the same
        // item again. The item is also fetched before that, as clearing changes the offer.
        item->purchase();
        showGetAnimation(1, prizeIconPath(*item));
    } else {
        payCoins(kCoinsInPlaceOfItem);
        showGetAnimation(kCoinsInPlaceOfItem, "");
    }
    store().clearCurrentRewardItemData(row);
    updateUI();
}

void AdsRewardLayer::showGetAnimation(int amount, const std::string& iconPath) {
    showPrizeReceived(amount, iconPath, kPrizeDepth);
}

bool AdsRewardLayer::onBackKeyDown() {
    closeAdsRewardLayer();
    return true;
}

void AdsRewardLayer::closeAdsRewardLayer() {
    // A second tap or the back key during the animation finds the flag set, so the ad and the
    // animation start only once.
    if (!std::exchange(closing_, true)) {
        ads().showFullAds("closeFree");
        playAnimationThen("out", [this] { removeFromParent(); });
    }
}

// What Java reports

void AdsRewardLayer::onAdsLoaded(int type) {
    // A banner has no bearing on the watch buttons, while another kind of ad may mean that a video
    // is now available.
    if (type != ADS_TYPE_BANNER) {
        updateUI();
    }
}

void AdsRewardLayer::onAdsRewarded(int /*type*/, const std::string& /*placement*/, int /*amount*/,
                                   bool skipped) {
    if (!skipped) {
        dealAdsReward();
    }
}

void AdsRewardLayer::dealAdsReward() {
    // A reward that no row asked for earns nothing, so it uses up none of the day's videos.
    if (m_sRewardItemName.empty()) {
        return;
    }
    logInfo("AdsRewardDataManager::getInstance()->setInRewardAdsProgress(true);");
    // Taking the name out as it is credited means that a second report for the same video finds it
    // empty and counts nothing.
    store().increaseItemSuccessCount(std::exchange(m_sRewardItemName, {}), 1);
    store().setInRewardAdsProgress(true);
    ration_.countVideo();
    // Comes after the counting, so the redraw shows the new progress and, if the row is complete,
    // its take button.
    updateUI();
}
