/*
 * Sets up the spa screen and takes it down again. init() loads the tool table, the buttons and the
 * frame animations, while the model hooks load the skeleton, dress it in this girl's own pictures
 * and hide the bones that are not to be seen at the start. Entering and leaving bracket the visit
 * and switch the shared tool manager's saving on and off. The animations go into a cache that
 * outlives the screen, under keys that are the same for every girl, so the destructor has to clear
 * them. The next button walks through the tray's pages, and finishes the area from the last one.
 */
#include "Classes/scene/SpaScene.h"

#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/component/helper/RunState.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_1.h"
#include "Classes/depends/module/common/CloseUp.h"
#include "Classes/depends/module/common/Vanity.h"
#include "Classes/ui/UiNames.h"
#include "engine/action/Actions.h"
#include "engine/action/FrameAnimation.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using namespace spa;
using close_up::ownPicture;

namespace {

constexpr PlayArea::Profile kProfile{.area = GameData::MType::Spa,
                                     .analyticsEvent = "SpaID",
                                     .music = "sound/bgm/Spring Flowers.mp3",
                                     .leadInVoice = "sound/voice/spa_leadinline.mp3",
                                     .nextScene = SceneEnter::SceneType::MakeUp,
                                     .locksInputWhenFinished = true};

constexpr const char* kModelFile = "animation/spa/spa.ExportJson";
constexpr Vec2 kModelOrigin{320, 350};
// Level with the foam, which comes later and so lies on top.
constexpr int kModelZ = -1;
constexpr float kTrayHeight = 250;
constexpr float kTrayMargin = 10;

// Each shows the girl's own picture of the same name.
constexpr std::array kOwnBones{"brow_1",      "brow_2",      kConditioner, kDryHair, "h_eyebrow",
                               "h_model_spa", "h_white_eye", kMessyHair,   kTowel};
// Wet and dry hair are both here and messy hair is not, so she arrives with her hair in a mess.
constexpr std::array kHiddenAtFirst{"water_drop", kRunningWater, kTowel,        kDryHair,
                                    kWetHair,     "cream",       "facial_mask", "facial_scrub",
                                    kLeftMask,    kRightMask,    kEyelids,      kConditioner};

// The hand shows how to play once in each run of the app.
PerRun<bool> isPromptPending{true};

}  // namespace

Scene* SpaScene::createScene() {
    return sceneWithScreen(create(), "SpaScene");
}

SpaScene* SpaScene::create() {
    return engine::create<SpaScene>();
}

SpaScene::SpaScene() : PlayArea(*this, kProfile) {}

SpaScene::~SpaScene() {
    // The children go first: a sprite that still held a picture would keep purgeUnused() from
    // dropping it.
    removeAllChildren();
    // Left in the cache, the frames would keep this girl's pictures loaded for the whole run.
    for (const char* key : {kWaterRuns, kEyesClose, kHairBlows, kTweezersPinch}) {
        animationCache().remove(key);
    }
    textureCache().purgeUnused();
}

bool SpaScene::init() {
    if (!initWithNoFile()) {
        return false;
    }
    setEventMark("SPA");
    QMSystemFunction().setMultipleTouchEnabled(false);
    setBackground("bg/spa_bg.jpg");
    initTools();
    initUi();
    initAnimation();
    listenForVideos();
    return true;
}

bool SpaScene::onBackKeyDown() {
    leaveForMap();
    return false;
}

void SpaScene::onEnter() {
    SpaLayer::onEnter();
    beginVisit();
    // The manager is shared with other screens, so onExit() must switch this off again.
    ToolManager::getInstance()->setShouldSavedTool(true);
}

void SpaScene::onEnterTransitionFinished() {
    // The hand waits until the transition is over, and appears only if greet() returns true.
    if (greet()) {
        showPrompt();
    }
}

void SpaScene::onExit() {
    // Visit and saving end while the layer is still on stage, the counterpart of onEnter(), where
    // the base class goes first.
    endVisit();
    ToolManager::getInstance()->setShouldSavedTool(false);
    SpaLayer::onExit();
}

void SpaScene::initModel() {
    // If the skeleton cannot be loaded no model is set, and the screen goes on without one.
    if (BoneModel* model = close_up::loadModel(kModelFile, "spa")) {
        setModel(model);
        model->setName("spa_model");
        model->setPosition(kModelOrigin + QMVisibleRect::getDesignOffset());
        addToContentLayer(model, kModelZ);
    }
}

void SpaScene::replaceModel() {
    // Works only while a bone and its picture share a name; bones whose pictures are named
    // otherwise are dressed below.
    for (const char* bone : kOwnBones) {
        changeBoneSkin(bone, ownPicture(bone));
    }
    // These two bones are animated, and start on the first frame of the loops that initAnimation()
    // builds.
    changeBoneSkin(kWetHair, ownPicture("wet_hair_1"));
    changeBoneSkin(kRunningWater, ownPicture("water_run_1"));
    if (close_up::checkGirl()) {
        changeBoneSkin("h_eye", close_up::ownEyes());
    }
}

void SpaScene::preHideModel() {
    for (const char* bone : kHiddenAtFirst) {
        hideBone(bone);
    }
}

void SpaScene::initTools() {
    ToolManager::getInstance()->takeOver(getContentLayer());
    vanity::addTable(*this, loadTools("configs/SpaConfig.csv", kTrayHeight, kTrayMargin));
    Tool* conditioner = getTool(Step::Conditioner);
    // The table is the same for all the girls, but the conditioner has to show on this girl's own
    // hair. Only a Logic_1 is given her picture; a missing tool or another logic is left as it is.
    if (conditioner != nullptr && dynamic_cast<Logic_1*>(conditioner->getLogic()) != nullptr) {
        conditioner->getToolBean().targetPath = ownPicture(kConditioner);
    }
}

void SpaScene::initUi() {
    addButtonBar([this](Widget* sender, WidgetTouch type) { uiClick(sender, type); });
    addCoinCounter();
}

void SpaScene::initAnimation() {
    const auto ownFrames = [](const std::string& stem, int count) {
        std::vector<std::string> frames;
        // Frame files are numbered from 1: "water_run_" with 6 gives water_run_1 to water_run_6,
        // each from the girl's own pictures.
        for (int number = 1; number <= count; ++number) {
            frames.push_back(ownPicture(stem + std::to_string(number)));
        }
        return frames;
    };
    constexpr int kEndless = FrameAnimation::kEndless;
    // Six frames of 0.15 seconds make a loop of 0.9 seconds.
    addAnimationToCache(kWaterRuns, ownFrames("water_run_", 6), kEndless, false, 0.15F);
    addAnimationToCache(kEyesClose, ownFrames("h_eyelid", 3), 0, false, 0.2F);
    addAnimationToCache(kHairBlows, ownFrames("wet_hair_", 2), kEndless, false, 0.15F);
    // The tweezers look the same for every girl, so their two pictures come straight from the
    // spa's folder.
    addAnimationToCache(kTweezersPinch, {kClosedTweezers, kOpenTweezers}, 2, false, 0.2F);
}

void SpaScene::addAnimationToCache(const std::string& key, const std::vector<std::string>& frames,
                                   int loops, bool restore, float delay) {
    std::vector<Ref<SpriteFrame>> pictures;
    pictures.reserve(frames.size());
    for (const std::string& path : frames) {
        pictures.push_back(makeRef<SpriteFrame>(path));
    }
    animationCache().add(key, makeRef<FrameAnimation>(std::move(pictures), delay, loops, restore));
}

Action* SpaScene::getAnimateByKey(const std::string& key, bool reversed) {
    FrameAnimation* animation = animationCache().find(key);
    if (animation == nullptr) {
        // A delay of no length stands in for an unknown key, so the caller still has an action to
        // run or to put in a sequence.
        return act::delay(0);
    }
    // One cached animation serves both directions: reversed, the closing eyelids run from frame 3
    // back to 1.
    return act::animate(reversed ? animation->reversed() : animation);
}

void SpaScene::uiClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    // Any button that is tapped takes the hand away, whether or not it leads off the page.
    removePrompt();
    if (sender->getName() == names::kMapButton) {
        leaveForMap();
    } else if (sender->getName() == names::kNextButton) {
        const int page = getTray()->getCurPageIndex();
        // Pages count from 1, so of ten pages the ninth scrolls on to the tenth, and the tenth
        // finishes the area.
        if (page >= getTray()->getPageCount()) {
            finishArea();
        } else {
            getTray()->scrollToPage(page + 1, true);
        }
    }
}

void SpaScene::showPrompt() {
    // Reads the flag and spends it in one step, so later visits in the same run get no hand.
    if (std::exchange(isPromptPending.value, false)) {
        // Shampoo is the first tool of the first page, where the child begins.
        vanity::showHand(*this, getTool(Step::Shampoo), "dragsmear");
    }
}

void SpaScene::removePrompt() {
    vanity::removeHand(*this);
}
