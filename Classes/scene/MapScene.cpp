/*
 * Builds a scrolling picture with six tappable places, tours across it on entry and turns a tap
 * into a zoom that ends in another scene. The scroll view has to exist before the pictures and
 * skeletons, which are added to it. A touch goes from the listener through onTap and areaAt to
 * zoomEnterScene, unless it became a drag. Rows of `_modelInfos` and entries of `models_` share
 * one index. The static values outlast a single map and carry the scroll offset and the first-time
 * flags to the next.
 */
#include "Classes/scene/MapScene.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/scene/MapAreas.h"
#include "Classes/ui/NoBannerNode.h"
#include "Classes/ui/Sparkle.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/QMRewardManager.h"
#include "engine/action/Actions.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

// The zero vector stands for "not set yet"; init then replaces it with the scroll view's minimum
// offset.
PerRun<Vec2> MapScene::_vOffset{Vec2()};
PerRun<bool> MapScene::_isFirstPrompt{true};
PerRun<bool> MapScene::_isFirstInitModel{true};

namespace {

constexpr int kScrollViewDepth = 50;
constexpr int kTapSparkleDepth = 51;
constexpr float kTapSparkleSeconds = 1;
// A longer sideways step makes a touch a drag.
constexpr float kDragStep = 5;
constexpr float kZoomSeconds = 0.65F;
constexpr float kZoomScale = 1.35F;
constexpr float kTourSeconds = 4;
constexpr Vec2 kPromptOffset{0, 200};

Sprite* mapPicture(int number) {
    return create<Sprite>(fmt::format("bg/map/{}.png", number));
}

// Returns null when the skeleton does not load, and the callers keep that null.
Skeleton* createAreaModel(const _ModelInfo& area) {
    auto* model = create<Skeleton>(fmt::format("animation/map/{}.json", area.skeleton),
                                   fmt::format("animation/map/{}.atlas", area.skeleton));
    if (model != nullptr) {
        model->setName(area.name);
        model->setPosition(area.position);
        // The places share one skeleton file, so the animation name is what makes this one the spa
        // or the cake. It loops on track 0.
        model->setAnimation(0, area.name, true);
        model->setLocalZOrder(area.zOrder);
    }
    return model;
}

}  // namespace

// Building

bool MapScene::init() {
    // Without the layout or the button bar the map is given up before a scroll view or a delegate
    // exists.
    if (!initWithCSBFile("res/btn_model.csb") || !initUi()) {
        return false;
    }
    setEventMark("Map");
    setButtonCallback(toBtnClick());
    initScrollView();
    initMapBackground();
    initMapModels();
    initMapParts();
    initEventListener();

    if (_vOffset.value == Vec2()) {
        _vOffset.value = scrollView_->getMinOffset();
    }
    scrollView_->setContentOffset(_vOffset.value);
    QMRewardManager::getInstance()->addDelegate(this);
    addChild(NoBannerNode::create());
    return true;
}

// onExit removes the delegate too, but init has already added it, so a map that was built and
// never entered relies on this call.
MapScene::~MapScene() {
    QMRewardManager::getInstance()->removeDelegate(this);
    textureCache().purgeNextFrame();
}

void MapScene::initScrollView() {
    const Size screen = director().getVisibleSize();
    scrollView_ = ParallaxScrollView::create(screen);
    scrollView_->setName("map");
    scrollView_->setParallaxEnable(true);
    scrollView_->setInnerSize(screen);
    scrollView_->setAnchorPoint({});
    scrollView_->setDirection(ScrollView::Direction::Horizontal);
    addToContentLayer(scrollView_, kScrollViewDepth);
}

void MapScene::initMapBackground() {
    for (const int number : {2, 3, 4}) {
        scrollView_->addChildToBg(mapPicture(number));
    }
    // Pictures 2 to 4 make up the map itself; 1 and 5 go on the rebound sides, beyond its two
    // ends.
    scrollView_->addChildToLeftOrBottomRebound(mapPicture(1));
    scrollView_->addChildToRightOrTopRebound(mapPicture(5));
}

void MapScene::initMapModels() {
    for (const _ModelInfo& area : _modelInfos) {
        Skeleton* model = createAreaModel(area);
        scrollView_->addChildToParallax(model, area.shotType, true);
        if (model != nullptr && area.isDebug) {
            KRHelper::debugPosition(model, {0, QMVisibleRect::getDesignOffset().y});
        }
        // A null is stored as well. Leaving it out would shift the later entries, and areaAt would
        // then test a place against the slot name of another row.
        models_.emplace_back(model);
    }
}

// The listener lies under the scroll view, which lets every touch through.
void MapScene::initEventListener() {
    auto* pad = engine::create<Layer>();
    addToContentLayer(pad);
    const auto began = [this](Touch&) {
        isMoved_ = false;
        return true;
    };
    const auto moved = [this](Touch& touch) {
        // Each step is judged alone and by its sideways part. Steps of 3, -6 and 2 make a drag at
        // the second, and the flag then stays set until the next touch begins.
        isMoved_ = isMoved_ || std::abs(touch.getDelta().x) > kDragStep;
    };
    const auto ended = [this](Touch& touch) {
        if (!isMoved_) {
            onTap(touch.getLocation());
        }
    };
    input().addTouchListener(pad, {.began = began, .moved = moved, .ended = ended});
}

// The stage

void MapScene::onEnter() {
    StudioLayer::onEnter();
    QMAudioUtil::getInstance()->playBackGroundMusic(names::kMenuMusic, true);
    // The exchange reads and clears the flag in one go, so the figure is prepared by the first map
    // of a run and later maps restore their offset instead.
    if (std::exchange(_isFirstInitModel.value, false)) {
        initializeModel();
    } else {
        scrollView_->setContentOffset(_vOffset.value);
    }
}

void MapScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    // This flag belongs to one map object, while `_isFirstPrompt` below is shared by all maps of
    // the run.
    if (std::exchange(isFirstEnter_, false)) {
        uiLayer_->playEnterAction();
    }
    showRewards();
    if (std::exchange(_isFirstPrompt.value, false)) {
        // The first tour of the map is not to be interrupted.
        runAction(act::call([] { KRHelper::lockScreen(); }));
        showPrompt();
        showDailyBonus();
    }
    scrollView_->scrollTo(scrollView_->getMaxOffset(), kTourSeconds);
    QMAudioUtil::getInstance()->playEffect("sound/voice/map_leadinline.mp3");
    const auto unlock = [this] {
        // The lock of a zoom that began during the tour has to stay.
        if (!isZooming_) {
            KRHelper::unlockScreen();
        }
    };
    // The delay equals the length of the tour, so the first tour's lock is lifted as the scrolling
    // ends.
    KRHelper::delayInvoked(kTourSeconds, unlock, this);
}

void MapScene::showPrompt() {
    Node* spa = models_.front();
    Node* hand = KRHelper::loadRunCSBAction(names::kClickLayout, "click", true);
    if (spa != nullptr && hand != nullptr) {
        hand->setAnchorPoint(kAnchorCenter);
        // The hand is a child of the spa, so this is measured from the spa's origin and the hand
        // scrolls along with it.
        hand->setPosition(kPromptOffset);
        spa->addChild(hand, 0, "map_hand");
    }
}

void MapScene::onExit() {
    QMRewardManager::getInstance()->removeDelegate(this);
    StudioLayer::onExit();
}

bool MapScene::onBackKeyDown() {
    scrollView_->stopAllActions();
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Home);
    return true;
}

// Taps

void MapScene::onTap(Vec2 point) {
    // Sound and sparkle answer a tap anywhere, even one that hits no place.
    const std::optional<std::size_t> area = areaAt(point);
    QMAudioUtil::getInstance()->playEffect(names::kStarsSound);
    addSparkle(getUILayer(), "particle/choose_module.plist", getUILayer()->toLocal(point),
               kTapSparkleDepth, kTapSparkleSeconds);
    if (area) {
        zoomEnterScene(point, *area);
    }
}

// Where targets overlap, the higher zOrder wins: a point inside both gift (4) and makeup (5) gives
// makeup. A skeleton that is null or lacks the slot cannot be hit.
std::optional<std::size_t> MapScene::areaAt(Vec2 point) const {
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < models_.size(); ++index) {
        const Skeleton* model = models_[index];
        const auto target = model != nullptr
                                ? model->getSlotBoundingBox(_modelInfos[index].slotName)
                                : std::nullopt;
        // The point arrives in world coordinates and is brought into the space of the model's
        // parent, where the slot's box is compared with it.
        const bool hit = target && target->contains(model->getParent()->toLocal(point));
        if (hit && (!best || _modelInfos[index].zOrder > _modelInfos[*best].zOrder)) {
            best = index;
        }
    }
    return best;
}

void MapScene::zoomEnterScene(Vec2 /*point*/, std::size_t index) {
    // The lock does not stop a finger that is already down.
    if (std::exchange(isZooming_, true)) {
        return;
    }
    const _ModelInfo& area = _modelInfos.at(index);
    // Saved before the zoom scrolls away, so that the next map opens where the player tapped and
    // not at the zoomed position.
    _vOffset.value = scrollView_->getContentOffset();
    // Ends a tour or scroll still under way, which would pull against the zoom. It has to come
    // before the new actions, or it would stop them too.
    scrollView_->stopAllActions();
    scrollView_->setParallaxEnable(false);
    KRHelper::lockScreen();

    // Scaling, fading and the scroll below all last 0.65 seconds, so the new scene is entered as
    // they finish. The lambda holds its own copy of the row.
    scrollView_->runAction(act::sequence(
        act::together(act::scaleTo(kZoomSeconds, kZoomScale), act::fadeOut(kZoomSeconds)),
        act::call([area] { area.callback(); })));
    scrollView_->scrollTo(area.offset, kZoomSeconds);
}
