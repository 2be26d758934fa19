/*
 * Builds the scrolling gift room and connects it to touches, ads, music and analytics. The scroll
 * view and room_ must exist before the boxes and the hand, which are added to room_. A box is
 * three sprites, closed, sign and opened, and its saved flag decides which of them show. Two
 * listeners share a touch: the event layer notes whether it was a drag, and the box's own listener
 * looks at that before it calls onBoxTapped(). onEnter() and onExit() are a pair: one takes over
 * the ad delegates and the other gives them back.
 */
#include "Classes/rewards/GetGifts.h"

#include "Classes/component/controller/SceneEnter.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/ui/UiNames.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

PerRun<bool> GetGifts::hideHandOnPay_{true};

namespace {

constexpr Size kRoomSize(1765, 1136);
constexpr Vec2 kBoxAnchor(0.5F, 0.15F);
constexpr Vec2 kPromptCorner(60, 270);
constexpr float kVideoSignScale = 0.9F;
constexpr float kDragStep = 5;
constexpr float kTourSeconds = 4;

constexpr int kSignZ = 2;
constexpr int kPromptZ = 100;
constexpr int kEventLayerZ = 200;
constexpr int kControlsZ = 100;
// A box's number is its closed picture's tag, and is added to these.
constexpr int kSignTags = 99;
// Box 14 has tag 14 on its closed picture, 113 on its sign and 213 on its opened one. With fewer
// than 100 boxes the three ranges cannot meet.
constexpr int kOpenedTags = 199;

constexpr const char* kAnalyticsEvent = "GiftID";
constexpr const char* kOpenedName = "opened";

struct Background {
    float x;
    float anchorX;
    float stretch;
};

// The first and the last are seen only while the room is pulled past an end.
constexpr auto kBackgrounds = std::to_array<Background>(
    {{0, 1, 1.1F}, {0, 0, 1}, {768, 0, 1}, {1536, 0, 1}, {kRoomSize.width, 0, 1.1F}});
constexpr float kBackgroundBottom = -110;

std::string signPath(int number, bool offersVideo) {
    return offersVideo ? "gift/lock_getfree.png" : fmt::format("gift/gift{}_cost.png", number);
}

}  // namespace

// Keys count from 0 while boxes count from 1, so box 1 is saved as "gift_0". Changing this, or the
// order of kGiftBoxes, would attach existing saves to other boxes.
std::string GetGifts::Box::storedKey() const {
    return fmt::format("gift_{}", number - 1);
}

// The name of the closed sprite is the only record of the state while the room is up. Renaming
// that sprite anywhere else would make an opened box count as closed again.
bool GetGifts::Box::isOpened() const {
    return closed->getName() == kOpenedName;
}

void GetGifts::Box::showOpened() const {
    closed->setName(kOpenedName);
    closed->setVisible(false);
    costSign->setVisible(false);
    opened->setVisible(true);
}

void GetGifts::Box::showSign(bool offersVideo) {
    // Keeps what the player can see on the sign, which may differ from whether a video is ready by
    // the time of the tap. onBoxTapped() compares the two before it charges coins.
    signOffersVideo = offersVideo;
    costSign->setTexture(signPath(number, offersVideo));
    costSign->setScale(offersVideo ? kVideoSignScale : 1);
    costSign->setName(fmt::format("{}_{}", offersVideo ? "video" : "price", number));
}

Scene* GetGifts::createScene() {
    return sceneWithScreen(create(), "GetGifts");
}

// Only the height counts: a design height of 852 gives 852 / 1136 = 0.75, and the room is then
// 1765 * 0.75 = 1323.75 wide.
float GetGifts::getScale() {
    return QMVisibleRect::getRealDesignSize().height / kRoomSize.height;
}

bool GetGifts::init() {
    if (!initWithCSBFile("")) {
        return false;
    }
    setEventMark("Gifts");
    initButtonBar();
    initScrollView();
    initElements();
    initEventLayer();
    showPrompt();
    coinLayer_ = CoinLayer::create(names::kCoinLayout);
    addToUILayer(coinLayer_, kControlsZ);
    QMSystemFunction().setMultipleTouchEnabled(false);
    return true;
}

void GetGifts::initButtonBar() {
    buttonBar_ = UIButtonLayer::create(names::kButtonBarLayout, false);
    if (buttonBar_) {
        buttonBar_->setDelegate(uiClick);
        buttonBar_->playUIAction("default", false);
        buttonBar_->setButtonVisable(names::kNextButton, false);
        addToUILayer(buttonBar_, kControlsZ);
    }
}

void GetGifts::initScrollView() {
    const Size window = director().getVisibleSize();
    scrollView_ = engine::create<ScrollView>(window);
    scrollView_->setDirection(ScrollView::Direction::Horizontal);
    scrollView_->setInnerSize({kRoomSize.width * getScale(), window.height * getScale()});
    scrollView_->setAnchorPoint({});
    QMVisibleRect::setPosition(scrollView_, 0, 0, BorderType::Left, BorderType::Bottom);
    addToContentLayer(scrollView_);

    room_ = makeRef<Node>();
    // The scale sits on the room alone, so that pictures, signs and the hand can all be placed in
    // the room's own points.
    room_->setScale(getScale());
    scrollView_->getContainer()->addChild(room_);
}

void GetGifts::initElements() {
    int number = 0;
    for (const Background& background : kBackgrounds) {
        addPicture(fmt::format("gift/gift_bg{}.jpg", ++number), {background.x, kBackgroundBottom},
                   {background.anchorX, 0})
            ->setScaleX(background.stretch);
    }
    for (const GiftBox& plan : kGiftBoxes) {
        addBox(plan);
    }
    // The listeners keep references into boxes_, so they are attached only after the last box is
    // in. Adding a box later could move the vector's storage and leave those references dangling.
    setEventTouchListener();
}

// A picture that does not load leaves an empty sprite, so that the rest of the room still works.
Sprite* GetGifts::addPicture(const std::string& path, Vec2 at, Vec2 anchor, int zOrder, int tag) {
    auto* picture = engine::create<Sprite>();
    picture->setTexture(path);
    picture->setPosition(at);
    picture->setAnchorPoint(anchor);
    room_->addChild(picture, zOrder, tag);
    return picture;
}

void GetGifts::addBox(const GiftBox& plan) {
    // Taken before the box is added: an empty vector gives number 1, which matches boxOf() and the
    // picture file names.
    const int number = static_cast<int>(boxes_.size()) + 1;
    Box& box = boxes_.emplace_back(Box{plan, number});

    box.closed =
        addPicture(fmt::format("gift/{}_1.png", number), box.position, kBoxAnchor, 0, number);
    box.closed->setName(fmt::format("box_{}", number));

    box.costSign =
        addPicture(signPath(number, false), box.signCorner, {}, kSignZ, kSignTags + number);
    box.showSign(box.opensByVideo && isVideoReady());

    box.opened = addPicture(fmt::format("gift/{}_2.png", number), box.position, kBoxAnchor, 0,
                            kOpenedTags + number);
    box.opened->setName(fmt::format("present_{}", number));
    box.opened->setVisible(false);

    // This comes last because showOpened() touches all three sprites and replaces the name given
    // to the closed one above.
    if (settings().getBool(box.storedKey(), false)) {
        box.showOpened();
    }
}

void GetGifts::setEventTouchListener() {
    for (Box& box : boxes_) {
        // A hidden box goes on listening, for the present that has taken its place.
        const auto isOnBox = [&box](Touch& touch) {
            return box.closed->getWorldBoundingBox().contains(touch.getLocation());
        };
        const auto ended = [this, &box, isOnBox](Touch& touch) {
            // The position is tested again at the end, since the finger may have slid off the box
            // after it went down. A touch that scrolled the room is dropped here.
            if (!isMoved_ && isOnBox(touch)) {
                onBoxTapped(box);
            }
        };
        input().addTouchListener(box.closed, {.began = isOnBox, .ended = ended});
    }
}

void GetGifts::initEventLayer() {
    auto* layer = engine::create<Layer>();
    addToContentLayer(layer, kEventLayerZ);
    const auto began = [this](Touch&) {
        // A new touch clears both flags. isTapTaken_ is set by the first closed box that accepts
        // the tap, so where two boxes overlap one touch cannot start both.
        isMoved_ = isTapTaken_ = false;
        return true;
    };
    const auto moved = [this](Touch& touch) {
        // Once set, the flag holds until the next touch begins, even if the finger comes back.
        // Each delta is judged by itself: one of 6 sideways marks a drag, but several of 5 do not
        // add up to one.
        isMoved_ = isMoved_ || std::abs(touch.getDelta().x) > kDragStep;
    };
    input().addTouchListener(layer, {.began = began, .moved = moved});
}

void GetGifts::showPrompt() {
    // Only to record the visit: the hand stays until a box has been opened.
    KRHelper::isFirstTimeToDo("first_in_gift");
    prompt_ = KRHelper::loadRunCSBAction(names::kHandLayout, "hand_standby", true);
    if (prompt_) {
        prompt_->setAnchorPoint({});
        // The corner is in room points because the hand is a child of room_, so it scrolls and
        // scales along with the boxes.
        prompt_->setPosition(kPromptCorner);
        prompt_->setVisible(!settings().getBool(kPromptKey, false));
        room_->addChild(prompt_, kPromptZ, "prompt");
    }
}

void GetGifts::hidePrompt() {
    if (prompt_) {
        prompt_->setVisible(false);
    }
}

void GetGifts::onEnter() {
    StudioLayer::onEnter();
    // The room plays its video itself, so the broker must not take the result for an item's.
    QMAdsManager* ads = QMAdsManager::getInstance();
    // The list has to be copied before it is cleared, because onExit() puts back exactly this
    // copy.
    savedAdsDelegates_ = ads->getStoredDelegates();
    ads->clearDelegates();
    ads->addDelegate(this);

    QMAnalysis::getInstance()->beginEvent(kAnalyticsEvent);
    // Starts the room at one end of its range, from where the tour in onEnterTransitionFinished()
    // runs to the other.
    scrollView_->setContentOffset({scrollView_->getMinOffset().x, 0});
    QMAudioUtil::getInstance()->playBackGroundMusic("sound/bgm/Serial Jazz.mp3", true);
}

void GetGifts::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    // The exchange reads the flag and clears it in one step, so the tour plays once for each room
    // object, while the voice line below is spoken on each entry.
    if (std::exchange(isFirstEnter_, false)) {
        if (buttonBar_) {
            buttonBar_->playEnterAction();
        }
        scrollView_->scrollTo(scrollView_->getMaxOffset(), kTourSeconds,
                              ScrollView::Pace::SlowingDown);
    }
    cheer::say("sound/voice/gifts_leadinline.mp3");
}

void GetGifts::onExit() {
    QMAdsManager* ads = QMAdsManager::getInstance();
    ads->clearDelegates();
    // The exchange also empties the saved list, so no old pointers stay behind in the room after
    // it has handed them back.
    ads->addDelegates(std::exchange(savedAdsDelegates_, {}));
    QMAnalysis::getInstance()->endEvent(kAnalyticsEvent);
    StudioLayer::onExit();
}

bool GetGifts::onBackKeyDown() {
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Home);
    return true;
}

void GetGifts::uiClick(Widget* sender, WidgetTouch type) {
    if (type == WidgetTouch::Ended && sender->getName() == names::kMapButton) {
        QMAdsManager::getInstance()->showFullAds("back");
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
    }
}
