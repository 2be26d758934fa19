/*
 * Lets the player furnish a room around the dressed figure for a photo. init fills the room with
 * item 1 of each category; after that a pick passes the lock check in itemClick, is put in place
 * by decorate and answered by celebrate. Category names tie it together: they are the grid's
 * types, the keys of `roomSprites_` and the picture folders. The figure is borrowed from outside
 * the scene, so what a visit changes on it is undone in onExit.
 */
#include "Classes/scene/PhotoScene.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/ui/UiNames.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr PlayArea::Profile kProfile{
    .area = GameData::MType::Photo,
    .analyticsEvent = "PhotoID",
    .music = "sound/bgm/Upbeat Ukulele02.mp3",
    .leadInVoice = "sound/voice/photo_leadinline.mp3",
    .nextScene = SceneEnter::SceneType::Map,
};

constexpr const char* kBackground = "background";
constexpr const char* kCake = "cake";
constexpr const char* kCarpet = "carpet";
// The exception among the categories: a looping skeleton and not a picture, so it has no entry in
// `roomSprites_`.
constexpr const char* kLight = "light";
constexpr const char* kFriend = "npc";

constexpr const char* kLightName = "name_light";
constexpr const char* kClosedEyesSlot = "f_eye_close";

// In the design area.
constexpr Vec2 kMiddle{320, 480};
constexpr Vec2 kBackgroundPosition{320, 666.88F};
constexpr Vec2 kCarpetPosition{320, 251.92F};
constexpr Vec2 kDeskPosition{137.14F, 604.33F};
constexpr Vec2 kFriendPosition{450, 480};
constexpr Vec2 kModelPosition{250, 170};

constexpr Vec2 kCakeOnDesk{124.13F, 288.02F};
constexpr Vec2 kSparkleOnCake{80, 100};
constexpr float kSparkleBelowTop = 150;
constexpr float kSparkleAboveBottom = 300;

constexpr float kModelScale = 0.85F;
constexpr int kModelZ = 50;
constexpr int kFrontZ = 100;
constexpr float kGapBetweenItems = 60;
constexpr float kVideoDelay = 0.25F;

// For children placed directly on a layer. A child of another sprite, such as the cake on the
// desk, is measured inside its parent and must not be shifted.
Vec2 inDesignArea(Vec2 point) {
    return point + QMVisibleRect::getDesignOffset();
}

void addAt(Node* parent, Node* child, Vec2 position, int zOrder = 0) {
    child->setPosition(position);
    parent->addChild(child, zOrder);
}

// A picture that does not load leaves an empty sprite, so that the rest of the room still works.
Sprite* spriteOf(const std::string& path) {
    auto* sprite = create<Sprite>();
    sprite->setTexture(path);
    return sprite;
}

}  // namespace

Scene* PhotoScene::createScene() {
    return sceneWithScreen(create(), "PhotoScene");
}

PhotoScene* PhotoScene::create() {
    return engine::create<PhotoScene>();
}

PhotoScene::PhotoScene()
    : DressLayer("show"), PlayArea(*this, kProfile), itemLocks_(*this, *this, kVideoDelay) {}

// The order matters: sprites hold on to their textures, so the map's references and the children
// go first. Purging earlier would find the room's pictures still in use and keep them.
PhotoScene::~PhotoScene() {
    roomSprites_.clear();
    removeAllChildren();
    textureCache().purgeUnused();
}

bool PhotoScene::init() {
    if (!initWithCSBFile("res/show.csb")) {
        return false;
    }
    setEventMark("Dec & Photo");
    initContent();
    initUi();
    listenForVideos();
    return true;
}

void PhotoScene::initModel() {
    borrowDressModel(kModelPosition, kModelScale, kModelZ);
    if (Skeleton* model = getDressModel()) {
        // Stops whatever animation the figure brought along, so that it holds still for the
        // picture.
        model->clearTracks();
        // Kept as a subscription because the figure outlives this scene; onExit resets it, or the
        // listener would stay on the figure.
        modelListener_ = Subscription(KRHelper::addNodeMoveEvent(model, {}));
    }
}

void PhotoScene::initGridAndAdapter() {
    createTable(kGapBetweenItems);
}

void PhotoScene::initContent() {
    addAt(getBgLayer(), createRoomSprite(kBackground), inDesignArea(kBackgroundPosition));
    addAt(getBgLayer(), createRoomSprite(kCarpet), inDesignArea(kCarpetPosition));

    Sprite* desk = spriteOf("ui/photo/desk.png");
    addAt(getBgLayer(), desk, inDesignArea(kDeskPosition));
    // The cake is a child of the desk and moves with it, which is why its position is given within
    // the desk.
    addAt(desk, createRoomSprite(kCake), kCakeOnDesk);

    Sprite* guest = createRoomSprite(kFriend);
    addAt(getContentLayer(), guest, inDesignArea(kFriendPosition));
    // The guest belongs to this scene and goes away with it, so its listener is not kept for a
    // later reset.
    KRHelper::addNodeMoveEvent(guest, {});

    // The first light takes the same path as a later pick, so showLight can replace it by name.
    showLight(1);
}

void PhotoScene::initUi() {
    // One handler serves the button bar and the buttons of the scene's own layout; uiClick sorts
    // them by name.
    const auto onButton = [this](Widget* sender, WidgetTouch type) { uiClick(sender, type); };
    addButtonBar(onButton, [this](bool inPreview) { setCategoriesShown(!inPreview); });
    setButtonCallback(onButton);
    addInFront("animation/photo/jianying", "animation", "overlay");
    addCoinCounter();
}

// Position 3 of the cake gives cake/3.png under the dress root. Positions count from 1, as the
// first pictures in createRoomSprite show.
std::string PhotoScene::picturePath(const std::string& category, long position) const {
    return fmt::format("{}/{}/{}.png", getDressRootPath(), category, position);
}

Sprite* PhotoScene::createRoomSprite(const std::string& category) {
    Sprite* sprite = spriteOf(picturePath(category, 1));
    sprite->setName("room_" + category);
    // decorate finds the sprite here and swaps its texture. A second sprite for the same category
    // would take over the entry, and the first would no longer change.
    roomSprites_[category] = sprite;
    return sprite;
}

// Adds a looping skeleton in the middle of the design area at depth 100. If it does not load,
// nothing is added and the room goes on without it.
void PhotoScene::addInFront(const std::string& folder, const std::string& animation,
                            const char* name) {
    if (auto* skeleton =
            engine::create<Skeleton>(folder + "/skeleton.json", folder + "/skeleton.atlas")) {
        skeleton->setName(name);
        skeleton->setAnimation(0, animation, true);
        addAt(getContentLayer(), skeleton, inDesignArea(kMiddle), kFrontZ);
    }
}

void PhotoScene::onEnter() {
    DressLayer::onEnter();
    beginVisit();
    setSlotVisible(kClosedEyesSlot, false);  // Nobody blinks in a photo.
}

void PhotoScene::onEnterTransitionFinished() {
    // The categories appear when greet returns true; otherwise they are left as they are.
    if (greet()) {
        setCategoriesShown(true);
    }
}

void PhotoScene::onExit() {
    endVisit();
    if (Skeleton* model = getDressModel()) {
        // Undoes the 0.85 set when the figure was borrowed; the next scene would otherwise receive
        // a shrunken figure.
        model->setScale(1);
    }
    modelListener_.reset();
    // The counterpart of the call in onEnter, so that the figure can blink again elsewhere.
    setSlotVisible(kClosedEyesSlot, true);
    DressLayer::onExit();
}

bool PhotoScene::onBackKeyDown() {
    leaveForMap();
    return true;
}

void PhotoScene::uiClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == names::kNextButton) {
        finishArea();
    } else if (name == names::kMapButton) {
        leaveForMap();
    } else if (name == kTableBackButton) {
        hideGrid();
    } else if (name == names::kDoneButton) {
        // Silences effects still playing, so that the line below is not spoken over another one.
        QMAudioUtil::getInstance()->stopAllEffect();
        QMAudioUtil::getInstance()->playEffect("sound/voice/this_is_the_best_moment.mp3");
    }
}

void PhotoScene::onCheckBoxClick(CheckBox* sender, CheckBoxEvent /*type*/) {
    chooseCategory(*sender, {kBackground, kCake, kCarpet, kLight, kFriend});
}

void PhotoScene::itemClick(GridView* /*grid*/, long position) {
    // A locked item stops here: the room, the mark in the grid and the first-pick record stay
    // unchanged.
    if (!itemLocks_.tap(position)) {
        return;
    }
    const std::string& category = getAdapter()->getType();
    getAdapter()->setChoose(position);
    decorate(category, position);
    celebrate(category);
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    firstPicks_.pay(category);
}

void PhotoScene::onVideoUnlocked(const std::string& sort, long position) {
    itemLocks_.unlocked(sort, position);
}

// Light is handled first because it has no sprite. The contains test matters, since at() throws
// for a category without an entry. A new guest changes the sprite and also the category's check
// box.
void PhotoScene::decorate(const std::string& category, long position) {
    if (category == kLight) {
        showLight(position);
    } else if (roomSprites_.contains(category)) {
        roomSprites_.at(category)->setTexture(picturePath(category, position));
    }
    if (category == kFriend) {
        showFriendOnBox(position);
    }
    // The pictures are large, and a child tries every one of them.
    textureCache().purgeUnused();
}

void PhotoScene::showLight(long position) {
    // The old light goes first, or each pick would add another on top. On the first call there is
    // none to remove.
    getContentLayer()->removeChildByName(kLightName);
    // The position is the animation's name: the second light plays "2" of the same skeleton.
    addInFront("animation/photo/light", std::to_string(position), kLightName);
}

// The check box takes on the chosen guest: position 3 sets btn_npc3_d.png and btn_npc3_s.png.
// Without the box nothing happens.
void PhotoScene::showFriendOnBox(long position) const {
    if (auto* box = findView<CheckBox>(kFriend)) {
        const std::string selected = fmt::format("ui/photo/btn_npc{}_s.png", position);
        box->setPictures(fmt::format("ui/photo/btn_npc{}_d.png", position), selected);
        box->setSelectedPicture(selected);
    }
}

// Each sparkle appears near what changed. The at() calls rely on initContent having registered the
// cake and the guest.
void PhotoScene::celebrate(const std::string& category) const {
    using enum BorderType;
    const char* sparkle = cheer::anySparkle();
    if (category == kBackground) {
        cheer::say("sound/voice/nicely_done.mp3");
        cheer::sparkle(getBgLayer(), sparkle,
                       QMVisibleRect::getPosition(kMiddle.x, kSparkleBelowTop, DesignArea, Top), 0);
    } else if (category == kLight) {
        cheer::say("sound/voice/photo_the_room_is_sparkling.mp3");
        cheer::sparkle(getBgLayer(), sparkle, inDesignArea(kMiddle), 0);
    } else if (category == kCake) {
        cheer::say("sound/voice/photo_choose_cake.mp3");
        // The sparkle is a child of the cake, so its place is given in the cake's own coordinates.
        cheer::sparkle(roomSprites_.at(kCake), sparkle, kSparkleOnCake);
    } else if (category == kFriend) {
        // The position is read from the content layer and used unchanged on the UI layer, so the
        // two must share an origin.
        cheer::sparkle(getUILayer(), sparkle, roomSprites_.at(kFriend)->getPosition());
    } else if (category == kCarpet) {
        cheer::sparkle(getBgLayer(), sparkle,
                       QMVisibleRect::getPosition(kMiddle.x, kSparkleAboveBottom, Left, Bottom), 0);
    }
}
