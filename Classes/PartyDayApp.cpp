/*
 * Start-up reads the data tables, sets the visible rectangle from the 640 by 960 design size, adds
 * the search paths and prepares the ads before the first scene is shown. That scene is the splash,
 * which is handed a callback that puts the home scene in its place. On quitting, the shared
 * loading screen is let go.
 */
#include "Classes/PartyDayApp.h"

#include "Classes/component/controller/LoadingLayerBase.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/scene/DefaultScene.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/unlock/IRCManager.h"
#include "Classes/unlock/QMRewardManager.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 960};
constexpr int kFramesPerSecond = 60;

void loadTables() {
    GameData::getInstance()->initConfig("configs/DefaultClothes.csv");
    IRCManager* ledger = IRCManager::getInstance();
    ledger->initConfig("configs/Zolvex0001_IRC.csv");
    ledger->mappingMode({{IRCManager::Mode::MakeUp, "2"},
                         {IRCManager::Mode::DressUp, "3"},
                         {IRCManager::Mode::Cake, "4"}});
}

void prepareAds() {
    QMAdsManager::getInstance()->preload();
    // What a video has unlocked lasts for one run.
    IRCManager::getInstance()->unPurchaseAll(IRCManager::Type::Video);
    // The broker must be listening before the first ad event is let in.
    QMRewardManager::getInstance();
    QMAdsManager::getInstance()->setKoraPrepared(true);
}

}  // namespace

SurfaceRequest PartyDayApp::surface() const {
    return {.title = "ZEMO0001",
            .redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8};
}

bool PartyDayApp::onLaunch() {
    KRHelper::setDebugModel(false);
    loadTables();
    QMVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
    files().addSearchPath("content/");
    files().addSearchPath("res/");
    prepareAds();

    director().setFramesPerSecond(kFramesPerSecond);
    // The lambda builds the home scene when the splash calls it, not here, so launching does not
    // pay for both scenes at once.
    director().replaceScene(
        DefaultScene::sceneWithDelegate([] { director().replaceScene(HomeScene::createScene()); }));
    return true;
}

// It would otherwise outlive the engine.
void PartyDayApp::onQuit() {
    // The layer's destructor calls `QMAdsManager`. Left to the end of the process, this static
    // reference would run it among the other static objects' destructors.
    LoadingLayerBase::_adInstance.reset();
}
