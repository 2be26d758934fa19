#include "Classes/scene/DecorateCake.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Events.h"

using namespace engine;

namespace {

constexpr PlayArea::Profile kProfile{.area = GameData::MType::Cake,
                                     .analyticsEvent = "CakeID",
                                     .music = "sound/bgm/Serial Jazz.mp3",
                                     .leadInVoice = "sound/voice/cake_leadinline.mp3",
                                     .nextScene = SceneEnter::SceneType::Photo};

constexpr const char* kModelFile = "animation/cake/cake.ExportJson";
constexpr Vec2 kModelAt{300, 540};
// In the model: where a piece may be left.
constexpr Rect kDecorationArea{-275, -250, 550, 500};

constexpr float kTrayHeight = 250;
constexpr float kTrayMargin = 10;
constexpr Vec2 kTrayAt{320, 123};
constexpr int kTrayZ = 51;
constexpr Vec2 kTrayDrop{0, -800};
constexpr float kTrayDropSeconds = 1;

}  // namespace

Scene* DecorateCake::createScene() {
    return sceneWithScreen(create(), "DecorateCake");
}

DecorateCake* DecorateCake::create() {
    return engine::create<DecorateCake>();
}

DecorateCake::DecorateCake() : PlayArea(*this, kProfile) {}

DecorateCake::~DecorateCake() {
    boneModelFiles().remove(kModelFile);
}

// Building

bool DecorateCake::init() {
    if (!initWithNoFile()) {
        return false;
    }
    setEventMark("Bday Cake");
    setBackground("bg/cake.jpg");
    initTray();
    events().listen<LogicData>(this, kActiveToolTouchEvent,
                               [this](const LogicData& data) { beforCallBack(data); });
    listenForVideos();
    addCoinCounter();
    QMSystemFunction().setMultipleTouchEnabled(true);
    return true;
}

void DecorateCake::initModel() {
    if (BoneModel* model = loadModel(kModelFile, "cake")) {
        model->setPosition(kModelAt + QMVisibleRect::getDesignOffset());
        addToContentLayer(model);
        cakeRect_ = model->getWorldTransform().apply(kDecorationArea);
    }
}

void DecorateCake::initUI() {
    const auto onButton = [this](Widget* sender, WidgetTouch type) { uiClick(sender, type); };
    addItemPanel(GridPlace::BesidePanel);
    addButtonBar(onButton, [this](bool isShown) { previewChanged(isShown); });
    setButtonCallback(onButton);
    showPageButton(false);
}

void DecorateCake::initTray() {
    ToolManager::getInstance()->takeOver(getContentLayer());
    if (ToolPageControl* tray = loadTools("configs/CakeConfig.csv", kTrayHeight, kTrayMargin)) {
        tray->setIndicate(names::kPageDot, names::kCurrentPageDot);
        tray->setAnchorPoint({0.5F, 0});
        tray->setPosition(kTrayAt + QMVisibleRect::getDesignOffset());
        addToContentLayer(tray, kTrayZ);
    }
}

// Buttons

void DecorateCake::uiClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == names::kNextButton) {
        finishArea();
    } else if (name == names::kDoneButton) {
        canSwitchGrid_ = true;
        hideGrid();
    } else if (name == names::kMapButton) {
        leaveForMap();
    } else if (name == names::kPreviousButton && canSwitchGrid_) {
        ToolManager::getInstance()->exitActive();
    } else if (name == names::kNextPageButton) {
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
        getTray()->scrollToPage(getTray()->getCurPageIndex() + 1, true);
    }
}

bool DecorateCake::onBackKeyDown() {
    leaveForMap();
    return true;
}

void DecorateCake::previewChanged(bool isShown) {
    if (isShown) {
        stopPulse();
        // No touch reaches it in the preview, so it would stay and be in the photo.
        forgoPromptDeco();
    } else {
        // The preview is opened from the last page, whose done button goes on pulsing.
        showPageButton(getTray()->getCurPageIndex() == getTray()->getPageCount());
    }
    getTray()->runAction(act::moveBy(kTrayDropSeconds, isShown ? kTrayDrop : -kTrayDrop));
}

// Tools

void DecorateCake::pageChange(int page) {
    canSwitchGrid_ = true;
    MakeUpLayer::pageChange(page);
    removePrompt();
    removePromptDeco();
    showPageButton(page == getTray()->getPageCount());
}

void DecorateCake::toolMove(Tool* tool) {
    if (tool == getTray()->getTool(kIcing, kCreamTool)) {
        removePrompt();
    }
}

void DecorateCake::toolClick(Tool* tool) {
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    MakeUpLayer::toolClick(tool);
    removePrompt();
    removePromptDeco();
}

void DecorateCake::beforCallBack(const LogicData& data) {
    canSwitchGrid_ = !data.name.empty() && data.name != "0" && data.name != "false";
}

// Videos

void DecorateCake::onVideoUnlocked(const std::string& sort, long position) {
    toolLocks_.unlocked(sort, position);
    itemLocks_.unlocked(sort, position);
}

void DecorateCake::onRewardAdsStateChanged() {
    itemLocks_.refresh();
    logInfo("onRewardAdsStateChanged :  To Update Items");
    toolLocks_.refresh();
}

// The stage

void DecorateCake::onEnter() {
    MakeUpLayer::onEnter();
    beginVisit();
}

void DecorateCake::onEnterTransitionFinished() {
    MakeUpLayer::onEnterTransitionFinished();
    greet();
}

void DecorateCake::onExit() {
    endVisit();
    MakeUpLayer::onExit();
}
