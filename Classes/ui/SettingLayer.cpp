/*
 * Builds a pop-up from a layout and keeps its controls and the audio settings in step. showInNode
 * creates it and hangs it on a parent; init loads the layout, and updateUI fills the views from
 * QMAudioUtil. After that, changes go the other way: the slider and the check boxes act on
 * QMAudioUtil at once, while onExit stores the result with saveAudioConfig. The controls are told
 * apart by name, in the handlers that StudioLayer calls.
 */
#include "Classes/ui/SettingLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/privacy/ZVPrivacyManager.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kDepth = 200;
constexpr int kFullVolume = 100;
constexpr const char* kEffectsBox = "btn_effect";

struct LegalPage {
    const char* button;
    void (ZVPrivacyManager::*show)();
};

// The table serves twice: updateUI hides these buttons, and onButtonClick looks up the page to
// show for a tapped one. A new row needs no further code, but its button starts hidden.
constexpr LegalPage kLegalPages[] = {
    {"user_protocol", &ZVPrivacyManager::showUserProtocolDetail},
    {"privacy_policy", &ZVPrivacyManager::showPrivacyDetail},
    {"kids_user_protocol", &ZVPrivacyManager::showKidsUserProtocolDetail},
    {"kids_privacy_policy", &ZVPrivacyManager::showKidsPrivacyDetail},
};

void onVolumeSlider(Slider* slider, SliderEvent event) {
    if (event == SliderEvent::PercentChanged) {
        const float volume = static_cast<float>(slider->getPercent()) / kFullVolume;
        logInfo("_pAudioSlider------->  slide {:f}", volume);
        QMAudioUtil::getInstance()->setBgMusicVolume(volume);
        QMAudioUtil::getInstance()->setEffectMusicVolume(volume);
    }
}

}  // namespace

SettingLayer* SettingLayer::showInNode(Node* parent, DismissCallback onDismiss) {
    SettingLayer* popup = parent != nullptr ? create() : nullptr;
    if (popup != nullptr) {
        popup->onDismiss_ = std::move(onDismiss);
        parent->addChild(popup, kDepth, "SettingLayer");
    }
    return popup;
}

SettingLayer* SettingLayer::create() {
    return engine::create<SettingLayer>();
}

bool SettingLayer::init() {
    if (!initWithCSBFile("res/setting.csb")) {
        return false;
    }
    // The base init succeeds even when the layout does not load, so the lookups in updateUI and
    // initVolumeSlider each allow for a missing view.
    updateUI();
    return true;
}

void SettingLayer::updateUI() {
    if (auto* version = findView<Text>("versioncode")) {
        version->setString("v" + QMSystemFunction().getAppVersionString());
    }
    for (const LegalPage& page : kLegalPages) {
        setViewVisible(page.button, false);
    }
    // A ticked box means that the sound is off.
    if (auto* music = findView<CheckBox>(names::kMusicBox)) {
        music->setSelected(!QMAudioUtil::getInstance()->getBgMusicState());
    }
    if (auto* effects = findView<CheckBox>(kEffectsBox)) {
        effects->setSelected(!QMAudioUtil::getInstance()->getEffectState());
    }
    initVolumeSlider();
}

void SettingLayer::initVolumeSlider() {
    if (auto* slider = findView<Slider>("volume")) {
        slider->setMaxPercent(kFullVolume);
        // The cast drops the fraction: a volume of 0.555 gives 55. The callback is attached after
        // this, so that setting the start value does not write a rounded volume back.
        slider->setPercent(
            static_cast<int>(QMAudioUtil::getInstance()->getBgVolume() * kFullVolume));
        slider->setChangeCallback(onVolumeSlider);
    }
}

void SettingLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == names::kCloseButton) {
        // The pop-up stays in the tree until "out" has ended; without a timeline it goes at once.
        playAnimationThen("out", [this] { removeFromParent(); });
    } else if (name == "btn_regard") {
        IRCManager::getInstance()->showUserCenter();
    }
    for (const LegalPage& page : kLegalPages) {
        if (name == page.button) {
            (ZVPrivacyManager::getInstance()->*page.show)();
        }
    }
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
}

void SettingLayer::onCheckBoxClick(CheckBox* sender, CheckBoxEvent type) {
    QMAudioUtil* audio = QMAudioUtil::getInstance();
    const bool off = type == CheckBoxEvent::Selected;
    if (sender->getName() == names::kMusicBox) {
        off ? audio->closeBgMusic() : audio->openBgMusic();
    } else if (sender->getName() == kEffectsBox) {
        off ? audio->closeAllEffect() : audio->openAllEffect();
    }
}

void SettingLayer::onEnter() {
    StudioLayer::onEnter();
    QMAdsManager::getInstance()->showBannerAds();
}

void SettingLayer::onExitTransitionStarted() {
    StudioLayer::onExitTransitionStarted();
    playAnimation("in");
}

void SettingLayer::onExit() {
    // The banner outlasts the pop-up only while no NoBannerNode is counted: a count of 0 shows it,
    // a count of 1 hides it.
    QMAdsManager::getInstance()->setBannerVisibility(NoBannerNode::_iBannerCount <= 0);
    QMAudioUtil::getInstance()->saveAudioConfig();
    StudioLayer::onExit();
}
