/*
 * Flies a star for each award and pays the amount into the IRCManager balance. addCoinWithAction
 * numbers the flight and, unless the coins are already counted, enters the amount in owed_. land
 * pays one entry as its star arrives; creditFlights pays all that are left when the app goes to
 * the background or the counter leaves the stage. Whichever comes first takes the entry out, so an
 * amount is not paid twice.
 */
#include "Classes/ui/CoinLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/ui/Sparkle.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

struct CoinLayer::FloatingStyle {
    const char* font;
    float size;
    Vec2 anchor;
    float rise;
};

namespace {

constexpr int kStarDepth = 65534;
constexpr float kStarScale = 1.5F;
constexpr float kFlightSeconds = 0.75F;
constexpr float kFadeSeconds = 0.25F;
constexpr float kLingerSeconds = 0.5F;
constexpr float kBurstSeconds = 0.1F;
constexpr const char* kLandingSound = "sound/ui/get_star.mp3";

constexpr float kFloatSeconds = 2;
constexpr float kFloatEaseRate = 0.6F;
// White letters need a rim to be read on pale rooms.
constexpr Color kTextRim{150, 40, 110};
constexpr float kTextRimWidth = 3;

// Widened before the sign is dropped, since the lowest int has no positive int to match it.
long magnitude(int amount) {
    return std::abs(static_cast<long>(amount));
}

}  // namespace

CoinLayer* CoinLayer::create(const std::string& layoutPath) {
    return engine::create<CoinLayer>(layoutPath);
}

CoinLayer* CoinLayer::inRunningScene() {
    return findViewByName<CoinLayer>(director().getRunningScene(), names::kCoinLayer);
}

bool CoinLayer::init(const std::string& layoutPath) {
    if (!initWithRequiredLayout(layoutPath)) {
        return false;
    }
    setName(names::kCoinLayer);
    showBalance();
    // The star is measured once the animation has ended and it has come to rest, because flights
    // aim at this point.
    playAnimationThen("star_in", [this] {
        if (const Node* star = findView("star")) {
            starTarget_ = star->toWorld(star->getContentSize().center());
        }
    });
    // The app may never return from the background.
    events().listen(this, kBackgroundEvent, [this] { creditFlights(); });
    return true;
}

void CoinLayer::onExit() {
    // Landing is an action on the star and cannot be counted on once the counter is off stage, so
    // the debts are paid now.
    creditFlights();
    StudioLayer::onExit();
}

void CoinLayer::addCoinWithAction(int amount, Vec2 from, bool alreadyCounted) {
    showText(amount, from);
    auto* star = engine::create<Sprite>();
    star->setTexture("ui/public/lock_star.png");
    star->setScale(kStarScale);
    star->setPosition(from);
    addChild(star, kStarDepth);
    addSparkle(this, "particle/star_2.plist", from, kStarDepth, kBurstSeconds);
    QMAudioUtil::getInstance()->playEffect(names::kStarsSound);

    // Debts are kept by flight number, so two awards of 10 in the air together remain two entries.
    const int flight = ++lastFlight_;
    if (!alreadyCounted) {
        owed_[flight] = amount;
    }
    // The star flies for 0.75 s and fades for 0.25 s, so it lands after 1 s, and is removed 0.5 s
    // after that.
    star->runAction(act::sequence(
        act::together(act::moveTo(kFlightSeconds, starTarget_), act::rotateBy(kFlightSeconds, 360),
                      act::scaleTo(kFlightSeconds, 1)),
        act::fadeOut(kFadeSeconds), act::call([this, flight] { land(flight); }),
        act::after(kLingerSeconds, [this] { hide(); }), act::removeSelf()));
}

void CoinLayer::land(int flight) {
    // extract finds and removes the entry in one step. It comes back empty when the coins were
    // already counted or creditFlights has paid them; the counter is refreshed all the same.
    if (const auto debt = owed_.extract(flight)) {
        IRCManager::getInstance()->addVGC(debt.mapped());
    }
    updateUI();
    QMAudioUtil::getInstance()->playEffect(kLandingSound);
}

void CoinLayer::creditFlights() {
    // The map is emptied before anything is paid, so a star that lands later finds no debt.
    for (const auto& [flight, amount] : std::exchange(owed_, {})) {
        IRCManager::getInstance()->addVGC(amount);
    }
}

void CoinLayer::updateUI() {
    playAnimation("star");
    showBalance();
}

void CoinLayer::showBalance() {
    if (auto* digits = findView<BitmapText>("star_digit")) {
        digits->setString(std::to_string(IRCManager::getInstance()->getTotalVGC()));
    }
}

void CoinLayer::showText(int amount, Vec2 at) {
    floatText(fmt::format("{}{}", amount > 0 ? "+" : "-", magnitude(amount)), at,
              {.font = "fonts/POETSENONE-REGULAR.OTF", .size = 65, .anchor = {1, 0}, .rise = 100});
}

void CoinLayer::showConfirmText(int price, Vec2 at) {
    const bool affordable = IRCManager::getInstance()->getTotalVGC() >= magnitude(price);
    floatText(affordable ? "再次点击购买" : "收集更多的星星", at,
              {.font = names::kTextFont, .size = 30, .anchor = {1, 0.5F}, .rise = 150});
}

void CoinLayer::floatText(const std::string& words, Vec2 at, const FloatingStyle& style) {
    Scene* scene = director().getRunningScene();
    auto* label = engine::create<Text>(words, style.font, style.size);
    if (scene == nullptr || label == nullptr) {
        return;
    }
    label->setOutline(kTextRim, kTextRimWidth);
    label->setAlignment(HorizontalAlign::Right, VerticalAlign::Bottom);
    // An anchor of 1 across puts the right edge at the point: words 300 wide asked for at x 200
    // are placed at 300 and begin at 0.
    label->setAnchorPoint(style.anchor);
    // The words end at the point, unless they would then begin off the screen.
    label->setPosition(std::max(at.x, label->getContentSize().width), at.y);
    scene->addChild(label, 0, "floating_text");

    showingText_ = true;
    // The label hangs from the scene and may outlast the counter, hence the weak handle.
    const auto drifted = [self = Weak(this)] {
        if (self) {
            self->showingText_ = false;
        }
    };
    label->runAction(
        act::sequence(act::moveBy(kFloatSeconds, {0, style.rise}, ease::out(kFloatEaseRate)),
                      act::call(drifted), act::removeSelf()));
}

void CoinLayer::show() {
    playAnimation("star_in");
}

void CoinLayer::uiClick(Widget* sender, WidgetTouch type) {
    if (type == WidgetTouch::Ended && sender->getName() == "star_Panel") {
        playAnimation("star");
        QMAudioUtil::getInstance()->playEffect(kLandingSound);
    }
}
