#include "Classes/scene/DressUpScene.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/ZolvexLibrary/bonix/BonixUtils.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/depends/module/dressup/DressModel.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <array>

using namespace engine;

namespace {

constexpr PlayArea::Profile kProfile{
    .area = GameData::MType::DressUp,
    .analyticsEvent = "DressID",
    .music = "sound/bgm/Upbeat Ukulele02.mp3",
    .leadInVoice = "sound/voice/dress_leadinline.mp3",
    .nextScene = SceneEnter::SceneType::Cake,
};

constexpr const char* kDress = "dress";
constexpr const char* kTop = "top";
constexpr const char* kBottoms = "bottoms";
constexpr const char* kHair = "hair_style";
constexpr const char* kFaceSlot = "make_up";
constexpr const char* kStanding = "aniLoop";

constexpr Vec2 kModelPosition{290, 90};
// How far her pictures reach below and above her origin, the tallest hat included, in her units.
constexpr float kReachBelow = 22;
constexpr float kReachAbove = 885;
// What the preview keeps free between her and the camera, and above her hat.
constexpr float kClearOfCamera = 8;
constexpr float kClearOfTop = 4;
constexpr float kStepSeconds = 0.3F;
constexpr float kGapBetweenItems = 10;
constexpr float kVideoDelay = 0.25F;
constexpr float kMixSeconds = 0.35F;

struct Sparkle {
    std::string_view category;
    const char* particle;
    Vec2 onModel;
};

constexpr auto kSparkles = std::to_array<Sparkle>({
    {kHair, names::kStarParticle, {30, 788}},
    {kTop, names::kStarParticle, {20, 588}},
    {"coat", names::kStarParticle, {20, 588}},
    {kBottoms, names::kStarParticle, {50, 400}},
    {kDress, names::kStarParticle, {0, 488}},
    {"socks", names::kStarParticle, {0, 100}},
    {"handbag", names::kBlingParticle, {200, 400}},
    {"necklace", names::kBlingParticle, {50, 588}},
    {"shoes", names::kBlingParticle, {0, 100}},
    {"headwear", names::kBlingParticle, {0, 788}},
    {"bracelet", names::kBlingParticle, {-100, 400}},
    {"earings", names::kBlingParticle, {-25, 670}},
    {"earings", names::kBlingParticle, {75, 670}},
});

struct Stand {
    Vec2 position;
    float scale;
};

// In the preview the camera rises over her feet on most screens. There she steps up just clear of
// it, and is made smaller only as far as she must be to keep her hat on the screen.
Stand previewStand(Vec2 rest, float cameraTop, float screenTop) {
    const float bottom = std::max(rest.y - kReachBelow, cameraTop + kClearOfCamera);
    const float room = screenTop - kClearOfTop - bottom;
    const float scale = std::min(1.0F, room / (kReachBelow + kReachAbove));
    return {{rest.x, bottom + kReachBelow * scale}, scale};
}

// Clothes have one line more than finery has.
std::string anyPraise() {
    std::vector<const char*> lines(cheer::kPraiseForFinery.begin(), cheer::kPraiseForFinery.end());
    lines.push_back("sound/voice/it_fits_me_perfectly.mp3");
    return cheer::anyOf(lines);
}

// The top, or the bottoms, to go with the other half: those she wears, her own, or else the first.
long halfToWear(const std::string& category) {
    const GameData& data = *GameData::getInstance();
    const long worn = data.getIndexByType(category);
    return worn > 0 ? worn : std::max(data.getDefaultIndexByType(category), 1L);
}

}  // namespace

Scene* DressUpScene::createScene() {
    return sceneWithScreen(create(), "DressUpScene");
}

DressUpScene* DressUpScene::create() {
    return engine::create<DressUpScene>();
}

DressUpScene::DressUpScene()
    : DressLayer("dress"), PlayArea(*this, kProfile), itemLocks_(*this, *this, kVideoDelay) {}

DressUpScene::~DressUpScene() {
    removeAllChildren();
    textureCache().purgeUnused();
}

bool DressUpScene::init() {
    if (!initWithCSBFile("res/dress.csb")) {
        return false;
    }
    setEventMark("Dress up");
    setBackground("bg/dress_bg.jpg");
    initUi();
    listenForVideos();
    playAnimation("default", true);
    return true;
}

void DressUpScene::initUi() {
    const auto onButton = [this](Widget* sender, WidgetTouch type) { uiClick(sender, type); };
    addButtonBar(onButton, [this](bool inPreview) {
        setCategoriesShown(!inPreview);
        standForPreview(inPreview);
    });
    setButtonCallback(onButton);
    addCoinCounter();
}

void DressUpScene::initModel() {
    borrowDressModel(kModelPosition, 1, 0);
}

void DressUpScene::standForPreview(bool inPreview) {
    Skeleton* model = getDressModel();
    if (model == nullptr || getButtonBar() == nullptr) {
        return;
    }
    const Vec2 rest = QMVisibleRect::getPosition(kModelPosition.x, kModelPosition.y,
                                                 BorderType::DesignArea, BorderType::DesignArea);
    const Stand stand = inPreview ? previewStand(rest, getButtonBar()->getPhotoButtonTop(),
                                                 director().getVisibleSize().height)
                                  : Stand{rest, 1};
    model->stopAllActions();
    model->runAction(act::together(act::moveTo(kStepSeconds, stand.position),
                                   act::scaleTo(kStepSeconds, stand.scale)));
}

void DressUpScene::replaceModel() {
    for (const char* slot :
         {"headwear_1", "headwear_2", "bottoms_1", "bottoms_2", "dress_1", "dress_2"}) {
        setSlotVisible(slot, false);
    }
    GameData::getInstance()->changedByIndexData(getDressModel(), dressFolderOf);
    showPaintedFace();
    topIndex_ = halfToWear(kTop);
    bottomsIndex_ = halfToWear(kBottoms);
}

void DressUpScene::showPaintedFace() {
    Sprite* snapshot = GameData::getInstance()->getMakeUpSprite();
    // The snapshot holds its rows bottom-up; capturing it once more turns them the right way.
    if (const Sprite* upright = snapshot != nullptr ? getScaleSprite(snapshot, 1) : nullptr) {
        setSlotVisible(kFaceSlot, true);
        BonixUtils::changeDisplay(getDressModel(), kFaceSlot, upright->getTexture());
    }
}

Sprite* DressUpScene::getScaleSprite(Sprite* sprite, float scale) {
    return KRHelper::getScaleSprite(sprite, scale);
}

void DressUpScene::initGridAndAdapter() {
    createTable(kGapBetweenItems);
}

void DressUpScene::onEnter() {
    DressLayer::onEnter();
    beginVisit();
}

void DressUpScene::onEnterTransitionFinished() {
    if (greet()) {
        setCategoriesShown(true);
    }
}

void DressUpScene::onExit() {
    endVisit();
    if (Skeleton* model = getDressModel()) {
        model->removeAllChildren();  // Sparkles would travel with her to the next screen.
        model->stopAllActions();     // And so would a step into or out of the preview.
    }
    DressLayer::onExit();
}

bool DressUpScene::onBackKeyDown() {
    leaveForMap();
    return true;
}

void DressUpScene::uiClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    if (sender->getName() == names::kNextButton) {
        finishArea();
    } else if (sender->getName() == names::kMapButton) {
        leaveForMap();
    } else if (sender->getName() == kTableBackButton) {
        hideGrid();
    }
}

void DressUpScene::onCheckBoxClick(CheckBox* sender, CheckBoxEvent /*type*/) {
    if (IAPRewardAdapter* adapter = getAdapter()) {
        adapter->setLastSelected(0);
    }
    chooseCategory(*sender, GameData::getInstance()->getTypeNames());
}

void DressUpScene::changeGridData(const std::string& category) {
    DressLayer::changeGridData(category);
    const long worn = GameData::getInstance()->getIndexByType(category);
    if (worn != 0 && getAdapter() != nullptr) {
        getAdapter()->setChoose(worn);
    }
}

std::string DressUpScene::getDressRootPath() const {
    return dressFolderOf(getCurrentCategory());
}

void DressUpScene::itemClick(GridView* grid, long position) {
    if (!itemLocks_.tap(position)) {
        return;
    }
    const std::string& category = getAdapter()->getType();
    firstPicks_.pay(category);
    sparkleOn(category);
    cheer::say(anyPraise());
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    DressLayer::itemClick(grid, position);
}

void DressUpScene::onVideoUnlocked(const std::string& sort, long position) {
    itemLocks_.unlocked(sort, position);
}

void DressUpScene::changeClothesWithBonix(const std::string& category, long index, bool hide) {
    if (category == kTop || category == kBottoms) {
        (category == kTop ? topIndex_ : bottomsIndex_) = index;
        takeOff(kDress);
        wear(kTop, topIndex_, hide);
        wear(kBottoms, bottomsIndex_, hide);
    } else {
        if (category == kDress) {
            takeOff(kTop);
            takeOff(kBottoms);
        } else if (category == "headwear") {
            takeOff(category);
        }
        wear(category, index, hide);
    }
    showOff(category);
}

void DressUpScene::wear(const std::string& category, long index, bool hide) {
    GameData::getInstance()->insertIndexData(category, index);
    DressLayer::changeClothesWithBonix(category, index, hide);
}

void DressUpScene::takeOff(const std::string& category) {
    wear(category, 0, true);
}

void DressUpScene::showOff(const std::string& category) const {
    Skeleton* model = getDressModel();
    if (model == nullptr) {
        return;
    }
    const std::string move =
        fmt::format("{}{}", category == kHair ? "aniHair" : "aniDress", rng().between(1, 2));
    model->addAnimation(0, move, false);
    model->addAnimation(0, kStanding, true);
    model->setMix(move, kStanding, kMixSeconds);
    model->setMix(kStanding, move, kMixSeconds);
}

void DressUpScene::sparkleOn(const std::string& category) const {
    for (const Sparkle& sparkle : kSparkles) {
        if (sparkle.category == category && getDressModel() != nullptr) {
            cheer::sparkle(getDressModel(), sparkle.particle, sparkle.onModel);
        }
    }
}
