/*
 * Builds the make-up screen and keeps its parts in step with the page of the tool tray. `init`
 * needs the model, the tray and the remover's table in place before it paints the brows and sets
 * up the pad. From then on `pageChange` is the hub: it drops the saved tool, moves the model to
 * the framing of the page and points the pad at the bones that the page paints. The preview clears
 * the screen and brings it back, and `onExit` saves the paint as a sprite. The saved-tool setting
 * of the shared `ToolManager` is switched with the visit.
 */
#include "Classes/scene/MakeUpScene.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_11.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_12.h"
#include "Classes/depends/module/common/CloseUp.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/depends/module/common/Vanity.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

#include <array>

using namespace engine;

PerRun<bool> MakeUpScene::_isFirstPrompt{true};

namespace {

constexpr PlayArea::Profile kProfile{.area = GameData::MType::MakeUp,
                                     .analyticsEvent = "MakeID",
                                     .music = "sound/bgm/Spring Flowers.mp3",
                                     .leadInVoice = "sound/voice/make_leadinline.mp3",
                                     .nextScene = SceneEnter::SceneType::DressUp};

constexpr const char* kModelFile = "animation/makeup/make up.ExportJson";

// Which of the brows each girl comes with.
constexpr std::array kBrowsOfGirl{1L, 11L, 7L, 8L, 10L};

// Whatever she has chosen before, she sits down without these.
constexpr std::array kBareAtFirst{"eyeliner",  "eyelash",     "earings",       "headwear",
                                  "necklace",  "blush_brush", "eye_shadow",    "bling_eye_shadow",
                                  "bling_lip", "lip",         "face_painting", "hair_style"};

constexpr Size kSnapshotSize{512, 512};
constexpr float kSnapshotScale = 0.185F;

// The canvases learn where the model is only once, so all painting happens in the close-up.
struct Framing {
    Vec2 origin;
    float scale;
};
constexpr Framing kCloseUp{{280.03F, 151.26F}, 1.25F};
constexpr Framing kHeadAndShoulders{{280.03F, 301.26F}, 0.75F};
constexpr float kZoomSeconds = 0.25F;

constexpr float kTrayHeight = 250;
constexpr float kTrayMargin = 10;
constexpr Vec2 kTableDrop{0, -320};
constexpr float kTableSeconds = 0.25F;

constexpr SlidingPanel::Track kRemoverTrack{
    .edge = BorderType::Left, .middleY = 250, .secondsIn = 0.15F, .secondsOut = 0.15F};
constexpr int kRemoverTableZ = 49;
constexpr Vec2 kRemoverOnItsTable{65.02F, 150.91F};
constexpr Vec2 kPadGrip{0.64F, 0.36F};

// The framings are in design coordinates and the offset carries them over to the real screen, so
// positions must be taken from here and not straight from `origin`.
Vec2 positionOf(const Framing& framing) {
    return framing.origin + QMVisibleRect::getDesignOffset();
}

}  // namespace

Scene* MakeUpScene::createScene() {
    return sceneWithScreen(create(), "MakeUpScene");
}

MakeUpScene* MakeUpScene::create() {
    return engine::create<MakeUpScene>();
}

MakeUpScene::MakeUpScene() : PlayArea(*this, kProfile) {}

MakeUpScene::~MakeUpScene() {
    boneModelFiles().remove(kModelFile);
    // Has to come before the purge: textures that the children still hold count as used and would
    // stay in the cache.
    removeAllChildren();
    textureCache().purgeUnused();
}

// Building

bool MakeUpScene::init() {
    // The order matters: when `checkGirl` fails nothing is built, and the code that forms paths
    // and picks brows from her number does not run.
    if (!close_up::checkGirl() || !initWithNoFile()) {
        return false;
    }
    setEventMark("Make up");
    setBackground("bg/spa_bg.jpg");
    QMSystemFunction().setMultipleTouchEnabled(false);
    ToolManager::getInstance()->takeOver(getContentLayer());
    vanity::addTable(*this, loadTools("configs/MakeUpConfig.csv", kTrayHeight, kTrayMargin));
    paintOwnBrows();
    initAnimation();
    // Takes the model from `getModel()` and hangs the pad on `removerTable_`, so both must exist
    // by now.
    initRemover();
    listenForVideos();
    return true;
}

void MakeUpScene::initModel() {
    if (BoneModel* model = loadModel(kModelFile, "make up")) {
        model->setScale(kCloseUp.scale);
        model->setPosition(positionOf(kCloseUp));
        addToContentLayer(model);
    }
}

void MakeUpScene::replaceModel() {
    GameData* data = GameData::getInstance();
    const std::string own = fmt::format("animation/makeup/replace/model{}", data->getModeId());
    changeBoneSkin("h_model_make", own + "/h_model_make.png");
    changeBoneSkin("h_eyebrow_1", close_up::ownPicture("h_eyebrow"));
    changeBoneSkin("h_eyelid", close_up::ownPicture("h_eyelid1"));
    changeBoneSkin("h_white_eye", close_up::ownPicture("h_white_eye"));
    changeBoneSkin(kTowelBone, close_up::ownPicture("towel_on_hair"));
    changeBoneSkin("eye_1", close_up::ownEyes());

    data->changedByIndexData(getModel(),
                             [this](const std::string&) { return getMakeUpRootPath(); });
    // Comes after the recorded choices are put on, which would otherwise bring these categories
    // back: a recorded `lip` goes on in the step above and comes off here. Brows are not in the
    // list, as `paintOwnBrows` resets them.
    for (const char* category : kBareAtFirst) {
        takeOff(category);
    }
}

void MakeUpScene::initSaveBoneNames(std::vector<std::string>& names) {
    // These bones make up the picture taken in `onExit`. They are appended, so names already in
    // the list stay. Hair, headwear, earrings and necklace have no bone here.
    names.insert(names.end(), {"h_eyebrow_1", "eyeliner_1", "eye_shadow_1", "eyelash_1",
                               "blush_brush_1", "bling_lip_1", "face_painting_1"});
    setMakeUpSizeAndScale(kSnapshotSize, kSnapshotScale);
}

void MakeUpScene::initUi() {
    addButtonBar([this](Widget* sender, WidgetTouch type) { uiClick(sender, type); },
                 [this](bool isShown) { previewChanged(isShown); });
    addItemPanel();
    removerTable_ = engine::create<SlidingPanel>("ui/makeup/table_sub.png", kRemoverTrack,
                                                 SlidingPanel::Start::In);
    removerTable_->setName("remover_table");
    addToContentLayer(removerTable_, kRemoverTableZ);
    addCoinCounter();
    showPageButton(false);
}

void MakeUpScene::initRemover() {
    removerTool_ = Tool::create("content/makeup/makeup_remover_d.png",
                                "content/makeup/makeup_remover_cotton_d.png",
                                "content/makeup/makeup_remover_cotton_s.png");
    // `aimRemoverAt` casts the pad's logic to `Logic_11`, so the name given here must stay in step
    // with that cast; with another logic the pad would not be told its bones.
    setToolBehaviour(*removerTool_, {.defaultEffect = "DefaultShadow_2",
                                     .usingEffect = "UsingShadow_3",
                                     .afterEffect = "AfterShadow_4",
                                     .clickEffect = "ClickShadow_2",
                                     .logic = "Logic_11"});
    removerTool_->setResponsePoint(kPadGrip);
    removerTool_->setDragPoint(kPadGrip);
    removerTool_->setLogicData({.model = getModel(),
                                .brushPath = "content/brush/solid_brush_48.png",
                                .soundLoop = "sound/tool/cotton_use.mp3",
                                .soundClick = "sound/tool/tweezers_pick.mp3"});
    removerTool_->setPosition(kRemoverOnItsTable);
    removerTable_->addChild(removerTool_, 0, "remover");
    ToolManager::getInstance()->registerTool(removerTool_);
}

void MakeUpScene::paintOwnBrows() {
    Tool* pencil = getTray()->getTool(kBrowsAndLashes, kBrowPencil);
    auto* logic = pencil != nullptr ? dynamic_cast<Logic_12*>(pencil->getLogic()) : nullptr;
    if (logic == nullptr) {
        return;
    }
    GameData* data = GameData::getInstance();
    // Girls are numbered from 1 and the table from 0: girl 2 gets entry 1, which is brows 11. A
    // number outside 1 to 5 makes `at` throw.
    const long brows = kBrowsOfGirl.at(data->getModeId() - 1);
    logic->startWithLook(brows);
    data->insertIndexData(pencil->getToolBean().targetPath, brows);
}

// Buttons

void MakeUpScene::uiClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    removePrompt();
    const std::string& name = sender->getName();
    if (name == names::kNextButton) {
        finishArea();
    } else if (name == names::kMapButton) {
        leaveForMap();
    } else if (name == names::kNextPageButton) {
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
        getTray()->scrollToPage(getPage() + 1, true);
    }
}

bool MakeUpScene::onBackKeyDown() {
    leaveForMap();
    return false;
}

void MakeUpScene::previewChanged(bool isShown) {
    if (isShown) {
        stopPulse();
        hideRemoverTable();
        hideGrid();
        // Or a touch anywhere would take up the last tool, and open its grid over the picture.
        ToolManager::getInstance()->clearSavedTool();
    } else {
        placeRemoverTable(getPage());
        // The preview is opened from the last page, whose done button goes on pulsing.
        showPageButton(getPage() == getTray()->getPageCount());
    }
    // The move is relative, so calls must alternate. Opening the preview takes the tray's parent
    // down 320, closing it brings it back up 320. Two calls with `true` in a row would leave it
    // 640 below its place.
    getTray()->getParent()->runAction(
        act::moveBy(kTableSeconds, isShown ? kTableDrop : -kTableDrop));
}

// Pages

void MakeUpScene::pageChange(int page) {
    MakeUpLayer::pageChange(page);
    removePrompt();
    ToolManager::getInstance()->clearSavedTool();
    showPageButton(page == getTray()->getPageCount());
    zoomFor(page);
    aimRemoverAt(page);
    placeRemoverTable(page);
}

void MakeUpScene::zoomFor(int page) {
    if (BoneModel* model = getModel()) {
        // Hair is page 9 and jewellery 10, so these two get the wider view and pages 1 to 8 the
        // close-up. Going from 8 to 9 shrinks the model from 1.25 to 0.75 and raises it by 150.
        const Framing& framing = page >= kHair ? kHeadAndShoulders : kCloseUp;
        // The new targets are absolute, so a zoom can be stopped halfway; left running, it would
        // pull against the new one when pages are turned quickly.
        model->stopAllActions();
        model->runAction(act::together(act::moveTo(kZoomSeconds, positionOf(framing)),
                                       act::scaleTo(kZoomSeconds, framing.scale)));
    }
}

// Collects the bone of each tool on the page, so that the pad wipes what can be painted there. Two
// tools that share a bone put it in twice.
void MakeUpScene::aimRemoverAt(int page) {
    std::vector<std::string> boneNames;
    for (Tool* tool : getTray()->getTools(page)) {
        boneNames.push_back(tool->getToolBean().boneName);
    }
    if (auto* eraser = dynamic_cast<Logic_11*>(removerTool_->getLogic())) {
        eraser->setBoneNames(std::move(boneNames));
    }
}

void MakeUpScene::placeRemoverTable(int page) {
    if (page == kEyeColour || page == kHair || page == kJewellery) {
        hideRemoverTable();
    } else {
        showRemoverTable();
    }
}

void MakeUpScene::showPrompt() {
    if (std::exchange(_isFirstPrompt.value, false)) {
        vanity::showHand(*this, getTray()->getTool(kEyeColour, 1), "hand_standby");
    }
}

void MakeUpScene::removePrompt() {
    vanity::removeHand(*this);
}

// The stage

void MakeUpScene::onEnter() {
    MakeUpLayer::onEnter();
    logInfo("MakeUpLayer beginEvent");
    beginVisit();
    ToolManager::getInstance()->setShouldSavedTool(true);
}

void MakeUpScene::onEnterTransitionFinished() {
    if (greet()) {
        // The table is built in its slid-in state, while the hand that comes next points at the
        // eye-colour page, where the pad is not offered.
        hideRemoverTable();
        showPrompt();
    }
}

void MakeUpScene::onExit() {
    endVisit();
    ToolManager::getInstance()->setShouldSavedTool(false);
    // Has to be taken before the base class leaves the stage, while the model and its paint are
    // still in place.
    GameData::getInstance()->setMakeUpSprite(saveMakeUpSprite(0, 0));
    MakeUpLayer::onExit();
}
