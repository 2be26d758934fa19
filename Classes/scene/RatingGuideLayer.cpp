/*
 * Decides whether the rating prompt is due, and pays for a rating. Two flags keep it away: one for
 * this run, set by the close button, and one in the settings, set by the reward. The market button
 * hands over a callback that posts its work to the scheduler, and the prompt is touched only
 * there.
 */
#include "Classes/scene/RatingGuideLayer.h"

#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/UiNames.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

using namespace engine;

PerRun<bool> RatingGuideLayer::_isClosed{false};

namespace {

constexpr int kDepth = 100;
constexpr int kCoins = 20;
// True UNTIL the game has been rated.
constexpr const char* kUnratedKey = "KEY_RATED_FLAG";

bool isUnrated() {
    return settings().getBool(kUnratedKey, true);
}

}  // namespace

RatingGuideLayer* RatingGuideLayer::showInNode(Node* parent, int unused) {
    RatingGuideLayer* prompt = isUnrated() && !_isClosed.value ? create(parent, unused) : nullptr;
    if (prompt != nullptr) {
        parent->addChild(prompt, kDepth, kName);
        prompt->showRatingGuideLayer();
    }
    return prompt;
}

RatingGuideLayer* RatingGuideLayer::create(Node* /*parent*/, int /*unused*/) {
    return engine::create<RatingGuideLayer>();
}

void RatingGuideLayer::onButtonClick(Widget* sender, WidgetTouch type) {
    if (type != WidgetTouch::Ended || leaving_) {
        return;
    }
    if (sender->getName() == names::kCloseButton) {
        _isClosed.value = true;
        removeRatingBag();
    } else if (sender->getName() == "btn_reputation") {
        QMSystemFunction().go2MarketDetail([self = Weak(this)] { showRatingReward(self); });
    }
}

void RatingGuideLayer::showRatingReward(const Weak<RatingGuideLayer>& prompt) {
    // When this runs the prompt may be gone, off the stage or already rewarded by an earlier
    // result, and then nothing is paid.
    scheduler().post([prompt] {
        if (prompt && prompt->isRunning() && isUnrated()) {
            prompt->reward();
        }
    });
}

void RatingGuideLayer::reward() {
    // Saved before the coins are added, so a second result that is already waiting cannot pay
    // again.
    settings().setBool(kUnratedKey, false);
    settings().flush();
    // Not the running scene, which is the fade if the map is being left.
    if (auto* counter = findViewByName<CoinLayer>(getScene(), names::kCoinLayer)) {
        counter->addCoinWithAction(kCoins, director().getVisibleCenter(), false);
        removeRatingBag();
    }
}

void RatingGuideLayer::removeRatingBag() {
    // Only the first call starts the closing animation; from then on leaving_ also makes the
    // buttons deaf.
    if (!std::exchange(leaving_, true)) {
        playAnimationThen("out", [this] { removeFromParent(); });
    }
}
