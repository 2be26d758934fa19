// The cake area's grid, what picking from it does, and the hints that follow the first picks.
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/RunState.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/scene/DecorateCake.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

#include <array>

using namespace engine;

namespace {

constexpr float kGridEntersSeconds = 0.25F;
constexpr float kGridLeavesSeconds = 0.25F;
constexpr float kRunThroughSeconds = 0.5F;
constexpr Vec2 kNudge{150, 0};
constexpr float kNudgeSeconds = 0.15F;
constexpr float kRewindSeconds = 0.1F;

constexpr Vec2 kNewPieceAt{320, 480};
constexpr int kPieceZ = 65534;
constexpr float kSmallestPiece = 0.75F;
constexpr float kLargestPiece = 1.5F;

constexpr std::array kPraiseForPieces{
    "sound/voice/cake_it_looks_delicious.mp3",
    "sound/voice/love_it_so_much.mp3",
    "sound/voice/you're_a_genius.mp3",
    "sound/voice/perfect.mp3",
};

// Each is the name of a hint, and of the timer that brings it.
constexpr const char* kHandPrompt = "promptCake";
constexpr const char* kZoomPrompt = "promptDeco";
constexpr float kPromptDelay = 0.5F;
constexpr int kPromptZ = 100;
constexpr Vec2 kHandCornerInModel{-275, -400};
constexpr Vec2 kZoomCornerInPiece{110, 0};

// Or the hand, which belongs to the cake, would point at the spatula from behind it.
void drawOnTop(Node& node) {
    node.setGlobalZOrder(1);
    for (Node* child : node.getChildren()) {
        drawOnTop(*child);
    }
}

Node* addPrompt(Node& parent, const char* name, const char* layout, const char* animation,
                Vec2 corner) {
    Node* prompt = KRHelper::loadRunCSBAction(layout, animation, true);
    if (prompt != nullptr) {
        prompt->setAnchorPoint({});
        prompt->setPosition(corner);
        drawOnTop(*prompt);
        parent.addChild(prompt, kPromptZ, name);
    }
    return prompt;
}

void dismiss(Weak<Node>& prompt) {
    if (Node* shown = std::exchange(prompt, nullptr)) {
        shown->removeFromParent();
    }
}

}  // namespace

// The grid. It slides beside its panel rather than in it, more slowly on the way in and more
// quickly on the way out, and stays visible until it has left.

void DecorateCake::showGrid() {
    GridView* grid = getGrid();
    if (!mayMoveGrid() || grid == nullptr) {
        return;
    }
    SlidingPanel* panel = getItemPanel();
    grid->stopAllActions();
    const bool wasVisible = grid->isVisible();
    logInfo("============>showGrid Choose Grid View is Visible {}", wasVisible);
    if (wasVisible) {
        panel->setIn(true);
        placeAtPanelHeight(grid, 0);
        // The items stay as they are, so that a finger already on one still picks it.
        grid->runAction(
            act::sequence(act::moveBy(kNudgeSeconds, kNudge), act::moveBy(kNudgeSeconds, -kNudge),
                          act::call([grid] { grid->scrollToLeftAndTop(kRewindSeconds, true); })));
    } else {
        const float width = grid->getContentSize().width;
        panel->setIn(false);
        panel->slideIn();
        placeAtPanelHeight(grid, -width);
        grid->setVisible(true);
        grid->runAction(act::moveBy(kGridEntersSeconds, {-width, 0}));
        grid->scrollToRightAndBottom(0, true);
        grid->scrollToLeftAndTop(kRunThroughSeconds, true);
    }
}

void DecorateCake::hideGrid() {
    GridView* grid = getGrid();
    if (!mayMoveGrid() || grid == nullptr || !grid->isVisible()) {
        return;
    }
    forgetCurrentTool();
    logInfo("============>hideGrid Choose Grid View is Visible true");
    SlidingPanel* panel = getItemPanel();
    panel->setIn(true);
    panel->slideOut();
    grid->stopAllActions();
    placeAtPanelHeight(grid, 0);
    grid->runAction(act::sequence(
        act::moveBy(kGridLeavesSeconds, {grid->getContentSize().width, 0}), act::hide()));
}

// Picks

void DecorateCake::itemClick(GridView* /*grid*/, long position) {
    // A grid on its way out may hold the last page's items: a cream must not become a piece.
    if (!getItemPanel()->isIn() || !itemLocks_.tap(position)) {
        return;
    }
    const std::string category = getAdapter()->getType();
    getAdapter()->setChoose(position);
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    if (getTray()->getCurPageIndex() == kDecorating) {
        addPiece(category, position);
    } else {
        putOnCake(category, position);
    }
}

void DecorateCake::putOnCake(const std::string& category, long position) {
    static PerRun<bool> isFirstCreamPick{true};
    if (getTray()->getCurPageIndex() == kBaking) {
        cheer::say("sound/voice/great_choice.mp3");
    }
    if (firstPicks_.pay(category) && category == "cream" &&
        std::exchange(isFirstCreamPick.value, false)) {
        scheduleOnce(kHandPrompt, kPromptDelay, [this] { showPrompt(); });
    }
    MakeUpLayer::itemClick(getGrid(), position);
}

void DecorateCake::addPiece(const std::string& category, long position) {
    static PerRun<bool> isFirstDecoPick{true};
    const Vec2 point = kNewPieceAt + QMVisibleRect::getDesignOffset();
    cheer::sparkle(getUILayer(), cheer::anySparkle(), point);
    cheer::say(cheer::anyOf(kPraiseForPieces));

    DecoSprite* piece =
        DecoSprite::create(fmt::format("{}/{}/{}.png", getMakeUpRootPath(), category, position));
    if (piece == nullptr) {
        return;
    }
    piece->setName("piece");
    piece->setPosition(point);
    piece->setTouchEnable(true);
    piece->setMinScale(kSmallestPiece);
    piece->setMaxScale(kLargestPiece);
    piece->setactiveRect(cakeRect_);
    piece->outsideCallback = [this](DecoSprite* dropped) { decoRemove(dropped); };
    addToContentLayer(piece, kPieceZ);
    currentDeco_ = piece;

    firstPieces_.pay(category);
    if (std::exchange(isFirstDecoPick.value, false)) {
        scheduleOnce(kZoomPrompt, kPromptDelay, [this] { showPromptDeco(); });
    }
}

void DecorateCake::decoRemove(DecoSprite* piece) {
    if (piece == currentDeco_) {
        currentDeco_.reset();
    }
    piece->removeFromParent();
}

// Hints. Each comes half a second after the pick that brings it, whatever the child does meanwhile.

void DecorateCake::showPrompt() {
    static PerRun<bool> isFirstCakePrompt{true};
    if (getModel() != nullptr && std::exchange(isFirstCakePrompt.value, false)) {
        handPrompt_ =
            addPrompt(*getModel(), kHandPrompt, names::kHandLayout, "smear", kHandCornerInModel);
    }
}

void DecorateCake::removePrompt() {
    dismiss(handPrompt_);
}

void DecorateCake::showPromptDeco() {
    if (!currentDeco_ || !currentDeco_->isRunning()) {
        return;
    }
    zoomPrompt_ = addPrompt(*currentDeco_, kZoomPrompt, "res/zoom.csb", "zoom", kZoomCornerInPiece);
    if (zoomPrompt_) {
        input().addTouchListener(zoomPrompt_, {.began = [this](Touch&) {
                                     removePromptDeco();
                                     return true;
                                 }});
    }
}

void DecorateCake::removePromptDeco() {
    dismiss(zoomPrompt_);
}

void DecorateCake::forgoPromptDeco() {
    unschedule(kZoomPrompt);
    removePromptDeco();
}
