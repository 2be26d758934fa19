/*
 * Puts lock badges on tools and pays for their use. `add` reads a tool's two catalogue entries and
 * either badges the tool or arms it to earn. From then on the badges themselves are the lock:
 * `isUsable` and `tap` look at them and not at the ledger, and `unlocked` opens a tool by removing
 * them. Earning hangs on the tool's precent flag, which both ways of paying clear, so that one
 * arming pays once at most.
 */
#include "Classes/depends/module/common/ToolLocks.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/depends/module/common/Purchase.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kLockColumn = "sort";
constexpr const char* kEarningColumn = "coin";
constexpr int kBadgeZ = 100;
constexpr float kVideoDelay = 0.25F;
// A share of the work area, reached at exactly this value too.
constexpr float kCoverageThatPays = 0.3F;

void addPriceLabel(Node* badge, int price) {
    constexpr const char* kFont = "res/assets_ld/POETSENONE-REGULAR.ttf";
    constexpr float kFontSize = 30;
    constexpr Color kOutline{4, 63, 114};
    constexpr float kOutlineWidth = 3;
    // Prices are negative in the ledger, so -50 is written as "50". The label is a child of the
    // badge and goes away with it.
    if (auto* label = create<Text>(std::to_string(std::abs(price)), kFont, kFontSize)) {
        label->setAlignment(HorizontalAlign::Center, VerticalAlign::Top);
        label->setOutline(kOutline, kOutlineWidth);
        label->setPosition(badge->getContentSize().center());
        badge->addChild(label, 0, "coin_num");
    }
}

}  // namespace

void ToolLocks::add(Tool* tool, const Rect& workArea) {
    const IRCManager* ledger = IRCManager::getInstance();
    // A video entry in either column badges the tool, while a coin entry arms it only if its
    // amount is positive. With "coin" worth 2 and "sort" worth -50, the tool is armed for 2 here,
    // and the price is left to the step below.
    for (const char* column : {kEarningColumn, kLockColumn}) {
        const std::string key = tool->getConfigData(column);
        const auto lock = key.empty() ? IRCManager::Type::Free : ledger->isFree(key, 0);
        if (lock == IRCManager::Type::Video) {
            addVideoBadge(tool);
        } else if (lock == IRCManager::Type::Coins) {
            armEarning(tool, ledger->getVGC(key, 0), workArea);
        }
    }
    // With `Prices::Ignored` no price badge is made, so a tool that has only a price counts as
    // usable.
    if (prices_ == Prices::Charged) {
        if (const Purchase purchase(tool->getConfigData(kLockColumn), 0); purchase.isForSale()) {
            addPriceBadge(tool, purchase.getPrice());
        }
    }
}

bool ToolLocks::isUsable(const Tool* tool) {
    return tool->getChildByTag(ItemLockTag::kVideo) == nullptr &&
           tool->getChildByTag(ItemLockTag::kCoin) == nullptr;
}

void ToolLocks::tap(Tool* tool) {
    // The video lock goes first if a tool carries both badges.
    if (tool->getChildByTag(ItemLockTag::kVideo) != nullptr) {
        tapVideoLock(tool);
    } else if (tool->getChildByTag(ItemLockTag::kCoin) != nullptr) {
        tapPrice(tool);
    }
}

void ToolLocks::unlocked(const std::string& sort, long position) {
    // A position names a grid item, whose category may share its name with a tool's entry.
    if (position != 0) {
        return;
    }
    for (Tool* tool : badgedTools_) {
        // Several tools may name the same entry, and all of them open together.
        if (tool->getConfigData(kLockColumn) == sort) {
            tool->removeChild(tool->getChildByTag(ItemLockTag::kVideo));
            tool->removeChild(tool->getChildByTag(ItemLockTag::kCoin));
        }
    }
}

void ToolLocks::refresh() const {
    for (const Tool* tool : badgedTools_) {
        // Tools stay in the list after their badges have been removed, so an entry may have none.
        if (auto* badge = tool->getChildByTag<Sprite>(ItemLockTag::kVideo)) {
            updateToolRewardLock(badge);
        }
    }
}

void ToolLocks::updateToolRewardLock(Sprite* badge) {
    badge->setTexture(names::kVideoBadge);
    badge->setTag(ItemLockTag::kVideo);
}

void ToolLocks::toolPrecentCallback(Tool* tool, float covered) const {
    logInfo("===================>:precent:{:f}", covered);
    if (covered >= kCoverageThatPays && tool->getPrecentEnable()) {
        // Cleared before paying: the callback may come again as the covering goes on, and
        // `payForFinishedJob` checks the same flag.
        tool->setPrecentEnable(false);
        area_.payCoins(KRHelper::randomI(1, 2), tool->getReponsePos());
    }
}

void ToolLocks::payForFinishedJob(Tool* tool, Vec2 from) const {
    // The flag alone does not show that this tool drew an earning when it was added, so the set is
    // asked as well.
    if (!tool->getPrecentEnable() || !earningTools_.contains(tool)) {
        return;
    }
    tool->setPrecentEnable(false);
    // The ledger is asked again, so a job finished in an unlucky second earns nothing. Only an
    // earning is paid: a price here would take coins away.
    const int earning = IRCManager::getInstance()->getVGC(tool->getConfigData(kEarningColumn), 0);
    if (earning > 0) {
        area_.payCoins(earning, from);
    }
}

void ToolLocks::addVideoBadge(Tool* tool) {
    // Both columns may call for a video, and one badge is enough.
    if (tool->getChildByTag(ItemLockTag::kVideo) == nullptr) {
        addBadge(tool, names::kVideoBadge, ItemLockTag::kVideo);
    }
}

void ToolLocks::addPriceBadge(Tool* tool, int price) {
    addPriceLabel(addBadge(tool, names::kPriceBadge, ItemLockTag::kCoin), price);
}

Sprite* ToolLocks::addBadge(Tool* tool, const char* picture, int tag) {
    // The badge is the lock, so it is there even if its picture is not.
    auto* badge = create<Sprite>();
    badge->setTexture(picture);
    badge->setPosition(tool->getContentSize().center());
    tool->addChild(badge, kBadgeZ, tag);
    // Holds a reference, so the tool stays valid for `unlocked` and `refresh` as long as this
    // object lives.
    badgedTools_.emplace_back(tool);
    return badge;
}

void ToolLocks::armEarning(Tool* tool, int earning, const Rect& workArea) {
    if (earning <= 0) {
        return;
    }
    earningTools_.insert(tool);
    // Arms the tool anew, even if an earlier visit has used up its earning.
    tool->setPrecentEnable(true);
    tool->setPrecentRect(workArea);
    // The tool manager keeps the tools after their screen has gone.
    tool->setPrecentDelegate([this, screen = Weak(&area_.getScreen())](Tool* used, float covered) {
        // When this object is a member of the screen, it goes with it, so the screen is tested
        // before anything of `this` is touched.
        if (screen) {
            toolPrecentCallback(used, covered);
        }
    });
}

void ToolLocks::tapVideoLock(Tool* tool) const {
    const std::string key = tool->getConfigData(kLockColumn);
    if (!key.empty()) {
        QMAudioUtil::getInstance()->playEffect(names::kLockedSound);
        cheer::sparkle(tool, names::kUnlockParticle, tool->getOriginDefault());
        area_.requestVideo(key, 0, kVideoDelay);
    }
}

void ToolLocks::tapPrice(Tool* tool) {
    const std::string key = tool->getConfigData(kLockColumn);
    const Purchase purchase(key, 0);
    // In world coordinates, because the counter that floats the text is not a child of the tool.
    const Vec2 point = tool->toWorld(tool->getContentSize().center());
    CoinLayer* counter = area_.getCoinLayer();
    // Stores this tap and compares the one before it. Tapping A, B and A again makes three first
    // taps, since B has taken A's place.
    const bool isSecondTap = std::exchange(confirmTool_, tool) == tool;
    if (isSecondTap && purchase.isAffordable()) {
        purchase.complete(counter, point);
        // The purchase is in the ledger by now, and removing the badges is what makes the tool
        // usable.
        unlocked(key, 0);
    } else if (!isSecondTap || counter == nullptr || !counter->isShowingConfirmText()) {
        showPrice(purchase, point);
    }
}

void ToolLocks::showPrice(const Purchase& purchase, Vec2 at) const {
    purchase.showPrice(area_.getCoinLayer(), at);
    QMAudioUtil::getInstance()->playEffect("sounds/ui/video_unlock.mp3");
    cheer::sparkle(area_.getScreen().getUILayer(), names::kUnlockParticle, at);
}
