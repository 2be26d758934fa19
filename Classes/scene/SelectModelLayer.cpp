/*
 * Builds a tray of girls over a dark backdrop, with one button to choose and two to turn the page.
 * The tray's current page is the state that the rest works from: it picks the voice, the arrows
 * that are enabled, the girl to buy and the number that is reported. A price badge hung on a
 * portrait while the tools load is itself the lock, so buying a girl means removing her badge. The
 * choice then goes to the delegate, and the layer takes itself off.
 */
#include "Classes/scene/SelectModelLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/depends/component/gridview/PriceBadge.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/module/common/Purchase.h"
#include "Classes/ui/GuideLayer.h"
#include "Classes/ui/PopLayer.h"
#include "Classes/ui/UiNames.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

// In page order, counted from 1 on the tray and from 0 here: page 3 is kGirls[2], "ann".
constexpr std::array kGirls{"emma", "lisa", "ann", "sarah", "jane"};
constexpr int kLastPage = kGirls.size();

constexpr const char* kFirstTimeKey = "KEY_CHOOSE_MODEL";
constexpr Color kBackdrop{0, 0, 0, 180};
constexpr float kBackdropSeconds = 3;
constexpr int kShownOpacity = 160;
constexpr float kTrayHeight = 600;
constexpr int kTrayZ = 50;
constexpr int kButtonZ = 100;
constexpr Vec2 kChoosePosition{320, 100};
// From its side of the screen, and from the bottom of the design area.
constexpr Vec2 kArrowPosition{16, 480};

constexpr float kSweepDelay = 0.25F;
constexpr float kSweepSeconds = 0.85F;
constexpr float kTurnSeconds = 0.35F;

constexpr const char* kConfirmTimer = "confirm";
constexpr float kConfirmSeconds = 2;
// From the choose button.
constexpr Vec2 kPriceOffset{120, 0};
constexpr Vec2 kSpentOffset{50, 0};

// Null for a missing tool as well as for a girl without a badge, so both count as unlocked.
Node* priceBadgeOf(const Tool* girl) {
    return girl != nullptr ? girl->getNormalSprite()->getChildByTag(ItemLockTag::kCoin) : nullptr;
}

}  // namespace

SelectModelLayer* SelectModelLayer::create() {
    return engine::create<SelectModelLayer>();
}

bool SelectModelLayer::init() {
    if (!initWithNoFile()) {
        return false;
    }
    addBackdrop();
    addGirls();
    addButtons();
    guideOnce();
    return true;
}

void SelectModelLayer::showWithFade(float seconds) {
    setVisible(true);
    runAction(act::fadeTo(seconds, kShownOpacity));
}

void SelectModelLayer::hideWithFade(float seconds) {
    // The order matters: the layer must have faded before it is hidden, and removal comes last
    // because it ends the layer's own actions.
    runAction(act::sequence(act::fadeOut(seconds), act::hide(), act::removeSelf()));
}

void SelectModelLayer::toolAdded(Tool* tool) {
    const Purchase purchase(tool->getConfigData("coin"), 0);
    // A girl who is not for sale gets no badge, and so is free to choose at once.
    if (!purchase.isForSale()) {
        return;
    }
    Node* badge = createPriceBadge("ui/public/lock_star_l.png", purchase.getPrice(), {0, -5});
    if (badge == nullptr) {
        // The badge is the lock, so it is there even if its picture is not.
        badge = engine::create<Node>();
    }
    Sprite* portrait = tool->getNormalSprite();
    // Anchored by its bottom right corner, the badge sits inside the same corner of the portrait
    // whatever the size of either.
    badge->setAnchorPoint({1, 0});
    badge->setPosition(portrait->getContentSize().width, 0);
    portrait->addChild(badge, 0, ItemLockTag::kCoin);
}

bool SelectModelLayer::touchTool(Tool* tool) {
    return priceBadgeOf(tool) == nullptr;
}

void SelectModelLayer::addBackdrop() {
    PopLayer* backdrop = PopLayer::create(kBackdrop);
    addChild(backdrop);
    backdrop->showWithFade(kBackdropSeconds);
}

void SelectModelLayer::addGirls() {
    ToolManager* tools = ToolManager::getInstance();
    tools->takeOver(this);
    tools->setToolClickCallback(whileAlive(this, &SelectModelLayer::toolClick));
    ToolPageControl* tray = loadTools("content/map/models/models.csv", kTrayHeight, 0);
    tray->setPageChaneCallback([this](int page) { pageChanged(page); });
    tray->setPosition(director().getVisibleCenter());
    addChild(tray, kTrayZ);
    // The opening sweep shows that there are more girls than the first.
    tray->setPage(kLastPage);
    // From the last page back to page 1: it starts after 0.25 seconds and takes 0.85, so the tray
    // rests after about 1.1 seconds.
    runAction(act::after(kSweepDelay, [this] { getTray()->scrollToPage(1, kSweepSeconds, {}); }));
}

void SelectModelLayer::addButtons() {
    using enum BorderType;
    chooseButton_ = addButton("btn_choose", "ui/map/btn_choose.png", [this] { choose(); });
    backButton_ = addButton("bn_map_back", "ui/map/bn_map_back.png", [this] { turnBy(-1); });
    nextButton_ = addButton("bn_map_next", "ui/map/bn_map_next.png", [this] { turnBy(1); });
    QMVisibleRect::setPosition(chooseButton_, kChoosePosition, DesignArea, DesignArea);
    QMVisibleRect::setPosition(backButton_, kArrowPosition, Left, DesignArea);
    QMVisibleRect::setPosition(nextButton_, kArrowPosition, Right, DesignArea);
}

Button* SelectModelLayer::addButton(const std::string& name, const std::string& picture,
                                    std::function<void()> onTap) {
    auto* button = engine::create<Button>(picture);
    button->setTouchCallback([tapped = std::move(onTap)](Widget*, WidgetTouch type) {
        // Acts when the finger lifts, so one tap counts once and not again for its other touch
        // events.
        if (type == WidgetTouch::Ended) {
            tapped();
        }
    });
    addChild(button, kButtonZ, name);
    return button;
}

void SelectModelLayer::guideOnce() const {
    if (settings().getBool(kFirstTimeKey, true)) {
        // Cleared and flushed before the guide goes up, so closing the app during the guide does
        // not bring it back.
        settings().setBool(kFirstTimeKey, false);
        settings().flush();
        GuideLayer::showGuideOnNodeWithTipConfig(director().getRunningScene(), chooseButton_, "");
    }
}

void SelectModelLayer::turnBy(int pages) {
    const int page = getTray()->getCurPageIndex() + pages;
    // A turn past either end is dropped without a sound: from page 5, one more would be 6.
    if (page >= 1 && page <= kLastPage) {
        getTray()->scrollToPage(page, kTurnSeconds, [this](int shown) { pageChanged(shown); });
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    }
}

void SelectModelLayer::pageChanged(int page) {  // NOLINT(bugprone-virtual-near-miss)
    setCurPageIndex(page);
    // Cuts off the last girl's voice, or quick turns would leave several talking at once.
    QMAudioUtil::getInstance()->stopAllEffect();
    if (page <= kLastPage) {
        QMAudioUtil::getInstance()->playEffect(fmt::format("sound/voice/{}.mp3", kGirls[page - 1]));
    }
    // Page 1 has only the next arrow enabled and page 5 only the back arrow; the pages between
    // have both.
    nextButton_->setEnabled(page < kLastPage);
    backButton_->setEnabled(page > 1);
}

void SelectModelLayer::choose() {
    const int page = getTray()->getCurPageIndex();
    // Each girl has a page to herself, so her tool is at position 1.
    if (Node* badge = priceBadgeOf(getTray()->getTool(page, 1))) {
        if (!tryToBuy(page)) {
            return;
        }
        badge->removeFromParent();
    }
    // The delegate is called before the removal, which may destroy this layer and the delegate
    // with it. With no delegate set, the layer stays open.
    if (selectDelegate_) {
        selectDelegate_(page);
        removeFromParent();
    }
}

bool SelectModelLayer::tryToBuy(int page) {
    const Purchase purchase(fmt::format("modelCOIN{}", page), 0);
    const Vec2 button = chooseButton_->toWorld(chooseButton_->getContentSize().center());
    // Stops the timer of an earlier tap, which could otherwise wipe out the confirmation that this
    // tap is about to start.
    unschedule(kConfirmTimer);
    // The first tap on page 3 finds 0, remembers 3, shows the price and buys nothing. A second tap
    // within 2 seconds finds 3 and goes on to pay. A tap on page 4 in between finds 3, and starts
    // over for page 4.
    if (std::exchange(confirmPage_, 0) != page) {
        confirmPage_ = page;
        scheduleOnce(kConfirmTimer, kConfirmSeconds, [this] { confirmPage_ = 0; });
        purchase.showPrice(coinLayer_, button + kPriceOffset);
        return false;
    }
    // The confirmation has been used up by now, so after a refusal the next tap shows the price
    // again.
    if (!purchase.isAffordable()) {
        return false;
    }
    purchase.complete(coinLayer_, button + kSpentOffset);
    return true;
}
