/*
 * Shows a photo in a frame and handles saving, sharing and closing it. The result of a share comes
 * back through a callback kept in the QMSocialNetwork singleton, is posted to the scheduler, and
 * reaches onSocialNeworkResult only while the pop-up is running. If it is no failure and
 * GameData's shareRewardReady is set, the flag is cleared, the preview closes and a reward pop-up
 * goes onto its parent, which pays through payShareReward.
 */
#include "Classes/ui/PhotoPreviewLayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "Classes/depends/ZolvexLibrary/social/QMSocialNetwork.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/CoinRewardPopup.h"
#include "Classes/ui/UiNames.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDepth = 100;
// Kept free on each side of the photo, hence taken off twice in each direction.
constexpr float kFrameRim = 20;
constexpr int kShareReward = 20;

void payShareReward() {
    // Without a coin counter in the running scene, neither the event is sent nor the coins paid.
    if (CoinLayer* counter = CoinLayer::inRunningScene()) {
        QMAnalysis::getInstance()->sendEvent("SharePhotoID", "SharePhotoID");
        counter->addCoinWithAction(kShareReward, director().getVisibleCenter(), false);
    }
}

}  // namespace

void PhotoPreviewLayer::showPhotoPreviewLayer(Node* parent, Photo photo) {
    if (PhotoPreviewLayer* popup = create(std::move(photo))) {
        parent->addChild(popup, kDepth, "PhotoPreviewLayer");
    }
}

PhotoPreviewLayer* PhotoPreviewLayer::create(Photo photo) {
    return engine::create<PhotoPreviewLayer>(std::move(photo));
}

bool PhotoPreviewLayer::init(Photo photo) {
    // A null photo has to fail here, since framePhoto dereferences it.
    if (!photo || !initWithRequiredLayout(names::kPhotoLayout)) {
        return false;
    }
    photo_ = std::move(photo);
    framePhoto();
    playAnimation("photos_in");
    if (Node* tapArea = findView("photo")) {
        const auto closeOnTap = [this](const KRHelper::_EventParams& touch) {
            if (touch.isTouchEndedInSide()) {
                closePreviewLayer();
            }
        };
        KRHelper::addNodeEvent(tapArea, closeOnTap, true);
    }
    if (!GameData::getInstance()->shareRewardReady) {
        setViewVisible("share_award", false);
    }
    return true;
}

void PhotoPreviewLayer::framePhoto() {
    Node* frame = findView("photos_bg");
    auto* texture = engine::create<Texture>(*photo_);
    if (frame == nullptr || texture == nullptr) {
        return;
    }
    auto* picture = engine::create<Sprite>(texture);
    const Size outer = frame->getContentSize();
    // The smaller ratio lets the whole photo fit. In a frame of 440 by 340, a photo of 800 by 1000
    // gives 0.5 and 0.3, so it is shown at 240 by 300. A small photo is enlarged by the same rule.
    picture->setScale(std::min((outer.width - 2 * kFrameRim) / texture->getSize().width,
                               (outer.height - 2 * kFrameRim) / texture->getSize().height));
    picture->setPosition(outer.center());
    frame->addChild(picture, 0, "picture");
}

void PhotoPreviewLayer::closePreviewLayer() {
    // A second tap while "photos_out" plays does not start it again.
    if (!std::exchange(closing_, true)) {
        playAnimationThen("photos_out", [this] { removeFromParent(); });
    }
}

void PhotoPreviewLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended) {
        return;
    }
    if (sender->getName() == "btn_save") {
        save();
    } else if (sender->getName() == "btn_share") {
        share();
    }
}

void PhotoPreviewLayer::save() const {
    // Captures nothing of the pop-up, so the answer may come after it has closed.
    const auto tell = [](bool saved) {
        QMSystemFunction().popAlertDialog(
            saved ? "保存成功!" : "获取权限失败,请前往应用设置页面授予存储权限!", "");
    };
    QMSystemFunction().saveToAlbum(photo_, tell, "default");
}

void PhotoPreviewLayer::share() {
    QMSocialNetwork* network = QMSocialNetwork::getInstance();
    // With no reward on offer no callback is set, and the share goes out without its result being
    // handled here.
    if (GameData::getInstance()->shareRewardReady) {
        // This runs on Java's thread, where the pop-up may be neither used nor asked about.
        network->shareResultCallback = [self = Weak(this)](int result) {
            // The weak reference is only passed on here and is tested inside the posted function.
            // A pop-up that has gone, or has left the stage, drops the result.
            scheduler().post([self, result] {
                if (self && self->isRunning()) {
                    self->onSocialNeworkResult(result);
                }
            });
        };
    }
    network->shareWithImage(photo_, {});
}

void PhotoPreviewLayer::onSocialNeworkResult(int result) {
    GameData* game = GameData::getInstance();
    if (result == QMSocialNetwork::kFailure) {
        QMSystemFunction().popAlertDialog("分享失败!", "");
    } else if (std::exchange(game->shareRewardReady, false)) {
        game->delayResetShareStatus();
        showSocialNeworkResultUI();
    }
}

void PhotoPreviewLayer::showSocialNeworkResultUI() {
    // Taken first, while the pop-up is still attached, because closing ends in its removal.
    Node* bar = getParent();
    closePreviewLayer();
    if (bar != nullptr) {
        showCoinRewardPopup(bar, kShareReward, payShareReward);
    }
    QMSocialNetwork::getInstance()->shareResultCallback = nullptr;
}

void PhotoPreviewLayer::onExit() {
    StudioLayer::onExit();
    // The singleton has one slot for the callback, and it is emptied here even if this pop-up
    // never filled it.
    QMSocialNetwork::getInstance()->shareResultCallback = nullptr;
}
