/*
 * Turns touches on a piece of decoration into a drag, a pinch and a drop. The list of held touches
 * is the state: none means idle, one finger drags and two pinch. A flag shared by all pieces keeps
 * a second piece from being picked up meanwhile; pickUp sets it and letGoOfAll clears it, so every
 * way of ending a hold has to pass through letGoOfAll. The owner hears of a pick-up and of a drop
 * outside the active rectangle through the two callbacks.
 */
#include "Classes/depends/module/makeup/DecoSprite.h"

#include "Classes/component/helper/RunState.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

#include <algorithm>

using namespace engine;

namespace {

// A one-touch listener hears of each touch in an event of its own.
constexpr std::size_t kTouchesInEvent = 1;

// Whether any piece is held, since only one may be. The piece clears it as it lets go, or goes.
PerRun<bool> isHasDecoSelect{false};

}  // namespace

DecoSprite* DecoSprite::create(const std::string& path) {
    return engine::create<DecoSprite>(path);
}

bool DecoSprite::init(const std::string& path) {
    if (!Sprite::init(path)) {
        return false;
    }
    initData(path);
    return true;
}

DecoSprite::~DecoSprite() {
    // Takes away the listener, whose handlers point at this piece, and frees the shared flag if
    // the piece was held. Otherwise no other piece could be picked up again.
    setTouchEnable(false);
}

void DecoSprite::initData(const std::string& path) {
    constexpr int kHighlightOpacity = 60;
    selectSprite_ = engine::create<Sprite>(path);
    selectSprite_->setPosition(getContentSize().center());
    // A ghost of the piece shows even while it is dragged under a panel or a button.
    selectSprite_->setGlobalZOrder(1);
    selectSprite_->setOpacity(kHighlightOpacity);
    selectSprite_->setVisible(false);
    addChild(selectSprite_);
}

// Touches

void DecoSprite::setTouchEnable(bool enabled) {
    // The old listener goes even when touch is being enabled, so a second call with true replaces
    // it and the piece does not hear each touch twice.
    if (Listener* listener = std::exchange(touchListener_, nullptr)) {
        listener->remove();
    }
    // Without that listener the piece would never hear its fingers lift.
    letGoOfAll();
    if (enabled) {
        touchListener_ = input().addTouchListener(
            this, {.began = [this](Touch& touch) { return touchBegan(touch); },
                   .moved = [this](Touch& touch) { touchMoved(touch); },
                   .ended = [this](Touch& touch) { touchEnded(touch); },
                   .cancelled = [this](Touch& touch) { touchcancel(touch); },
                   .swallows = true});
    }
}

bool DecoSprite::touchBegan(Touch& touch) {
    if (getParent() == nullptr || !getParent()->isVisibleInTree()) {
        return false;
    }
    logInfo("touchBegan : pEventTouch->getTouches().size(){}", kTouchesInEvent);
    logInfo("touchBegan : touch point count {}", touches_.size());
    bool isTaken = false;
    if (touches_.empty()) {
        // The first finger has to land on the piece itself, while no piece is held.
        isTaken = !isHasDecoSelect.value && getBoxInWorld().contains(touch.getLocation());
        if (isTaken) {
            pickUp(touch);
        }
    } else {
        // A second finger is taken wherever it lands. With two held already the size is 2, so a
        // third is refused.
        isTaken = touches_.size() == 1;
        if (isTaken && touches_.front() != &touch) {
            touches_.emplace_back(&touch);
        }
        // Measures afresh from the held fingers and the present scale and rotation, so the piece
        // does not jump, even after a refused third finger.
        startPinch();
    }
    logInfo("touchBegan : return valeue {:d}", isTaken);
    return isTaken;
}

void DecoSprite::touchMoved(Touch& touch) {
    if (touches_.size() == 1) {
        setPosition(getPosition() + touch.getDelta());
    } else if (touches_.size() == 2) {
        followPinch();
    }
}

void DecoSprite::touchEnded(Touch& touch) {
    // Lifting one of two fingers is no drop: the ghost stays and the owner is not told.
    if (!letGo(touch)) {
        return;
    }
    selectSprite_->setVisible(false);
    // The callback comes last because it may remove the piece; nothing here uses the piece after
    // it.
    if (outsideCallback && !getBoxInWorld().intersects(activeRect_)) {
        outsideCallback(this);
    }
}

void DecoSprite::pickUp(Touch& touch) {
    isHasDecoSelect.value = true;
    touches_.emplace_back(&touch);
    if (touchedCallback) {
        touchedCallback(this);
    }
    setLocalZOrder(getLocalZOrder());
    selectSprite_->setVisible(true);
    // Scale and rotation work about the anchor, so a later pinch turns the piece about the first
    // finger.
    achorMagic(touch.getLocation());
}

// The last finger's lift ends the hold. When two are held only the lifted one is dropped from the
// list, and the piece goes on being dragged by the other, whichever came first.
bool DecoSprite::letGo(const Touch& touch) {
    if (touches_.size() == 1 && touches_.front() == &touch) {
        letGoOfAll();
        return true;
    }
    std::erase_if(touches_, [&](const Ref<Touch>& held) { return held == &touch; });
    return false;
}

void DecoSprite::letGoOfAll() {
    // The flag belongs to all pieces, so only one that holds a touch may clear it. Without this
    // test, switching off or destroying an idle piece would free the flag under a piece still
    // being dragged.
    if (!touches_.empty()) {
        touches_.clear();
        isHasDecoSelect.value = false;
    }
}

// The pinch

Vec2 DecoSprite::getFingerSpan() const {
    // Needs at least one held touch. With just one, both ends are the same finger and the span is
    // zero.
    return touches_.back()->getLocation() - touches_.front()->getLocation();
}

void DecoSprite::startPinch() {
    const Vec2 span = getFingerSpan();
    pinch_ = {.distance = span.length(),
              .radians = span.angle(),
              .scale = getScale(),
              .rotation = getRotation()};
}

void DecoSprite::followPinch() {
    const Vec2 span = getFingerSpan();
    if (pinch_.distance > 0) {
        // Reckoned from the start of the pinch and not from the last move, so errors do not add
        // up. From scale 1 and a distance of 100, fingers 110 apart give 1.1, and at 200 apart the
        // 2 is held to the default limit of 1.2.
        const float scale = pinch_.scale * span.length() / pinch_.distance;
        setScale(std::min(std::max(scale, minScale_), maxScale_));
    } else if (span != Vec2()) {
        // Fingers that started on one point have spread beyond all measure.
        setScale(maxScale_);
    }
    logInfo("touchMoved : {:f},{:f},{:f}", pinch_.rotation, toDegrees(span.angle()),
            pinch_.radians);
    // Rotation falls as the span's angle grows: fingers that go from 0 to 90 degrees turn an
    // unrotated piece to -90.
    setRotation(pinch_.rotation + toDegrees(pinch_.radians - span.angle()));
}

// Geometry

void DecoSprite::achorMagic(Vec2 point) {
    // Taken before the anchor changes, since the change would shift the result. The anchor is a
    // fraction of the size: (50, 25) in a piece of 200 by 100 gives (0.25, 0.25). Moving the
    // position to the same point then makes up for the new anchor. The size must not be zero.
    const Vec2 local = toLocal(point);
    logInfo("achorMagic : {:f},{:f}", local.x, local.y);
    setAnchorPoint({local.x / getContentSize().width, local.y / getContentSize().height});
    setPosition(getParent() != nullptr ? getParent()->toLocal(point) : point);
}

Rect DecoSprite::getBoxInWorld() const {
    Rect box = getBoundingBox();
    if (const Node* parent = getParent()) {
        // Only the corner goes through the parent's transform. The size stays in the parent's
        // units, so this expects ancestors at scale 1.
        box.origin = parent->toWorld(box.origin);
    }
    return box;
}

Rect DecoSprite::getViewRect() const {
    Vec2 reach = getContentSize().toVec2();
    // Multiplies the scales from the piece up to the root: a width of 200 at 0.5, under a parent
    // at 2, reaches 200 again.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        reach = {reach.x * node->getScaleX(), reach.y * node->getScaleY()};
    }
    // A mirrored piece has a negative reach and extends left of or below its origin. With the
    // origin at x 300 and a reach of -100, the corner is at 200 and the width is 100.
    const Vec2 corner = toWorld({}) + Vec2(std::min(reach.x, 0.0F), std::min(reach.y, 0.0F));
    const Rect view(corner, {std::abs(reach.x), std::abs(reach.y)});
    logInfo("getViewRect : {:f},{:f},{:f},{:f}", corner.x, corner.y, view.size.width,
            view.size.height);
    return view;
}
