/*
 * Runs a button bar that switches between editing and a preview of the finished work. The names of
 * the buttons carry their meaning: onButtonClick picks the action by name, and showPreview and
 * hidePreview rename buttons to give the same widgets another job. Both play the buttons out, swap
 * names and pictures, then play them in again, with mode_ at Switching until the swap so that taps
 * are ignored. The camera button leads from a flash to a capture of the chosen layers, which is
 * shown in PhotoPreviewLayer. The screen's delegate hears a tap after the bar has handled it.
 */
#include "Classes/ui/UIButtonLayer.h"

#include "Classes/component/controller/SceneEnter.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/ui/PhotoPreviewLayer.h"
#include "Classes/ui/PopLayer.h"
#include "Classes/ui/SettingLayer.h"
#include "Classes/ui/Sparkle.h"
#include "Classes/ui/UiNames.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

constexpr const char* kBlocker = "remove_banner";
constexpr const char* kPhotoFrame = "name_frame";

// Added to the resting place of the camera button to get its raised one.
constexpr Vec2 kPhotoButtonRise{0, 200};
constexpr float kPhotoButtonSeconds = 0.3F;
constexpr Color kFlashColor{255, 255, 255, 180};
constexpr float kFlashSeconds = 0.35F;
constexpr float kLogoMargin = 16;
constexpr int kLogoDepth = 65534;
constexpr float kFinishSparkleMargin = 50;
constexpr int kFinishSparkleDepth = 100;

}  // namespace

UIButtonLayer* UIButtonLayer::create(const std::string& layoutPath, bool previewEnabled) {
    return engine::create<UIButtonLayer>(layoutPath, previewEnabled);
}

bool UIButtonLayer::init(const std::string& layoutPath, bool previewEnabled) {
    if (!initWithRequiredLayout(layoutPath)) {
        return false;
    }
    setName("UIButtonLayer");
    previewEnabled_ = previewEnabled;
    initPreview();
    if (Timeline* timeline = getActionTimeLine()) {
        timeline->setLastFrameCallback(lastFrameDelegate_);
    }
    // Both widgets are hidden and disabled from the start, whatever the layout says.
    for (const char* name : {names::kParentsButton, names::kMusicBox}) {
        if (auto* widget = findView<Widget>(name)) {
            widget->setVisible(false);
            widget->setEnabled(false);
        }
    }
    return true;
}

void UIButtonLayer::initPreview() {
    if (!previewEnabled_) {
        return;
    }
    // The layout's "btn_next" starts out as "btn_done"; it gets its first name back while the
    // preview is shown.
    changeButton(names::kNextButton, names::kDoneButton, names::kDoneImage);

    photoButton_ = engine::create<Button>();
    photoButton_->setPictures(names::kPhotoImage);
    photoButton_->setName(names::kPhotoButton);
    photoButton_->setAnchorPoint({0.5F, 0});
    // This button is made after the layout was wired, so it needs its own callback. It goes
    // straight to onButtonClick, without the sound step of onClick.
    photoButton_->setTouchCallback(
        [this](Widget* sender, WidgetTouch type) { onButtonClick(sender, type); });
    photoButton_->setPosition(photoButtonRest());
    photoButton_->setVisible(false);
    addToUILayer(photoButton_);
}

Vec2 UIButtonLayer::photoButtonRest() const {
    // The anchor is at the bottom centre, so a button 150 high rests at y -150 with its top edge
    // at 0, just out of view. photoButton_ must exist.
    return {director().getVisibleCenter().x, -photoButton_->getContentSize().height};
}

float UIButtonLayer::getPhotoButtonTop() const {
    if (!photoButton_) {
        return 0;
    }
    // The height cancels out: for a button 150 high, -150 + 200 + 150 gives 200.
    return photoButtonRest().y + kPhotoButtonRise.y + photoButton_->getContentSize().height;
}

// Animations and buttons

void UIButtonLayer::playUIAction(std::string_view animation, bool loop) {
    playAnimation(animation, loop);
}

void UIButtonLayer::playUIAction(std::string_view childName, Action* action) {
    if (Node* child = findByName(childName)) {
        child->runAction(action);
    }
}

void UIButtonLayer::stopUIAction(std::string_view childName) {
    if (Node* child = findByName(childName)) {
        child->stopAllActions();
    }
}

void UIButtonLayer::playEnterAction() {
    playAnimation(names::kButtonsIn);
}

void UIButtonLayer::playExitAction() {
    playAnimation(names::kButtonsOut);
}

void UIButtonLayer::playRewardBtnAnimate() {
    if (Button* button = findButton(names::kRewardButton)) {
        // One wiggle takes 0.3 + 0.5 + 0.2 = 1 second and ends upright, so the two together last 2
        // seconds and leave the button straight.
        Action* wiggle = act::sequence(act::rotateTo(0.3F, 10), act::rotateTo(0.5F, -10),
                                       act::rotateTo(0.2F, 0));
        button->runAction(act::repeat(wiggle, 2));
    }
}

Button* UIButtonLayer::findButton(std::string_view name) {
    return name.empty() ? nullptr : findByName<Button>(name);
}

void UIButtonLayer::setButtonVisable(std::string_view name, bool visible) {
    if (Button* button = findButton(name)) {
        button->setVisible(visible);
    }
}

void UIButtonLayer::changeButton(std::string_view name, std::string newName,
                                 const std::string& picture) {
    // The button is found by its present name, so a second call with the same old name finds
    // nothing, unless another button bears it.
    if (Button* button = findButton(name)) {
        button->setPictures(picture);
        button->setName(std::move(newName));
    }
}

// Taps

void UIButtonLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    // While the buttons are on their way out, their names no longer say what they do.
    if (type != WidgetTouch::Ended || mode_ == Mode::Switching) {
        return;
    }
    // A null sound means that the name was not recognised. The preview's names are tried only
    // then, and the delegate is told in either case.
    const char* sound = handleCommonButton(sender->getName());
    if (sound == nullptr && previewEnabled_) {
        sound = handlePreviewButton(sender);
    }
    if (sound != nullptr) {
        QMAudioUtil::getInstance()->playEffect(sound);
    }
    if (const ButtonCallback delegate = delegate_) {
        delegate(sender, type);
    }
}

const char* UIButtonLayer::handleCommonButton(const std::string& name) {
    if (name == names::kSettingButton) {
        SettingLayer::showInNode(director().getRunningScene());
        return names::kPopSound;
    }
    if (name == names::kHomeButton) {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Home);
    } else if (name == names::kMoreGamesButton) {
        QMSystemFunction().showMoreGame();
    } else if (name == names::kParentsButton) {
        QMSystemFunction().showPrivacy();
    } else if (name != names::kMapButton) {
        // The map button gets the click sound but no action here; what it does is left to the
        // delegate. Other names are not common ones.
        return nullptr;
    }
    return names::kClickSound;
}

const char* UIButtonLayer::handlePreviewButton(Widget* button) {
    const std::string& name = button->getName();
    if (name == names::kPhotoButton) {
        startCapture();
        return "sound/ui/bt_camera.mp3";
    }
    if (name == names::kPreviousButton) {
        hidePreview();
    } else if (name == names::kDoneButton) {
        // Ends any action still running on the button, so that it does not carry on while the bar
        // is animated.
        button->stopAllActions();
        addSparkle(getUILayer(), "particle/finish_2.plist",
                   QMVisibleRect::getPosition(kFinishSparkleMargin, kFinishSparkleMargin,
                                              BorderType::Right, BorderType::Top),
                   kFinishSparkleDepth);
        showPreview();
    } else if (name == names::kRestartButton) {
        hidePhotoFrame();
        // Does nothing unless the preview is showing, so a restart during editing only closes the
        // photo.
        hidePreview();
    } else if (name == names::kCloseButton) {
        hidePhotoFrame();
    } else {
        return nullptr;
    }
    return names::kClickSound;
}

void UIButtonLayer::onCheckBoxClick(CheckBox* sender, CheckBoxEvent type) {
    QMAudioUtil* audio = QMAudioUtil::getInstance();
    if (sender->getName() == names::kFoldBox) {
        playAnimation(type == CheckBoxEvent::Selected ? names::kFoldOpen : names::kFoldUnfold);
        audio->playEffect("sound/ui/bt_folder.mp3");
    } else if (sender->getName() == names::kMusicBox) {
        // The click is requested before the switch, while the old audio state still holds.
        audio->playEffect(names::kClickSound);
        audio->switchAllAudioByVoice();
    }
}

// The preview

void UIButtonLayer::showPreview() {
    if (mode_ != Mode::Editing) {
        return;
    }
    // From here until the swap, taps and further calls to showPreview or hidePreview are turned
    // away by the check on mode_.
    mode_ = Mode::Switching;
    auto* blocker = PopLayer::create(kTransparent);
    blocker->setName(kBlocker);
    blocker->setContentSize({});
    blocker->setPosition(0, 0);
    addToBgLayer(blocker);
    // The listener hears of the preview before the buttons leave, but of its end only once the
    // editing buttons are set again.
    tellPreview(true);

    // The names change after the buttons have gone out, so the new pictures first appear on the
    // way in. Without a timeline all of this happens at once.
    playAnimationThen(names::kButtonsOut, [this] {
        mode_ = Mode::Preview;
        changeButton(names::kMapButton, names::kPreviousButton, names::kBackImage);
        changeButton(names::kDoneButton, names::kNextButton, names::kNextImage);
        playEnterAction();
        // The button is missing when the bar was made with the preview disabled, yet showPreview
        // can still be called.
        if (photoButton_) {
            // Stops a descent still under way, whose last step would hide the button again.
            photoButton_->stopAllActions();
            photoButton_->setVisible(true);
            photoButton_->runAction(
                act::moveTo(kPhotoButtonSeconds, photoButtonRest() + kPhotoButtonRise));
        }
    });
}

void UIButtonLayer::hidePreview() {
    if (mode_ != Mode::Preview) {
        return;
    }
    mode_ = Mode::Switching;
    if (photoButton_) {
        photoButton_->stopAllActions();
        // Hiding comes last in the sequence, so the button stays visible while it sinks.
        photoButton_->runAction(
            act::sequence(act::moveTo(kPhotoButtonSeconds, photoButtonRest()), act::hide()));
    }
    playAnimationThen(names::kButtonsOut, [this] {
        mode_ = Mode::Editing;
        // Undoes the two renamings of showPreview. Both must mirror each other, or the next round
        // would not find its buttons.
        changeButton(names::kPreviousButton, names::kMapButton, names::kMapImage);
        changeButton(names::kNextButton, names::kDoneButton, names::kDoneImage);
        playEnterAction();
        tellPreview(false);
        getBgLayer()->removeChildByName(kBlocker);
    });
}

void UIButtonLayer::tellPreview(bool shown) const {
    if (const PreviewCallback callback = previewCallback_) {
        callback(shown);
    }
}

// The photo

UIButtonLayer::Layers UIButtonLayer::getCaptureLayers() const {
    // The layers are held weakly, and one that is gone turns up as null. Of three layers with the
    // middle one destroyed, the first and third remain, in that order.
    Layers layers(captureLayers_.begin(), captureLayers_.end());
    std::erase(layers, nullptr);
    return layers;
}

void UIButtonLayer::setCaptureLayers(const Layers& layers) {
    captureLayers_.assign(layers.begin(), layers.end());
}

void UIButtonLayer::startCapture() {
    auto* flash = engine::create<ColorLayer>(kFlashColor);
    flash->setVisible(false);
    addToUILayer(flash);
    // The steps run in order: two blinks within 0.35 seconds, then the capture, then the removal
    // of the flash. The flash starts hidden, so the blinking is what brings it into view.
    flash->runAction(act::sequence(act::blink(kFlashSeconds, 2),
                                   act::call([this] { showPhotoFrame(); }), act::removeSelf()));
}

void UIButtonLayer::showPhotoFrame() {
    const Layers layers = getCaptureLayers();
    // back() needs at least one layer, so an empty list means no logo, even when one is set.
    const bool stamped = logo_ && !layers.empty();
    if (stamped) {
        logo_->setAnchorPoint({1, 0});
        QMVisibleRect::setPosition(logo_, kLogoMargin, kLogoMargin, BorderType::Right,
                                   BorderType::Bottom);
        // The logo is only lent to the last layer for the capture. The member Ref keeps it alive
        // when it is taken out again, ready for the next photo.
        layers.back()->addChild(logo_, kLogoDepth);
    }
    const RenderTexture* film = KRHelper::captureScreen(layers, director().getVisibleSize(), true);
    if (stamped) {
        logo_->removeFromParent();
    }
    // Without a captured picture no photo frame opens; the logo has been taken back by then.
    if (film != nullptr) {
        PhotoPreviewLayer::showPhotoPreviewLayer(this, std::make_shared<Image>(film->readPixels()));
    }
}

void UIButtonLayer::hidePhotoFrame() {
    getUILayer()->removeChildByName(kPhotoFrame);
}
