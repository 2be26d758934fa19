/*
 * Puts up the table under a tool tray and two kinds of hint, a hand and a blinking target, and
 * takes the hints down again. It keeps no pointer to a hint: each goes into one of the screen's
 * layers under a fixed name, and its removal looks up that name in the same layer. The hand lives
 * in the UI layer and the target in the content layer, so showing and removing have to agree on
 * both name and layer. Removing a hint that is not there does nothing.
 */
#include "Classes/depends/module/common/Vanity.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/ui/CFLayer.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace vanity {

namespace {

constexpr const char* kHand = "prompt";
constexpr const char* kTarget = "tool_tips";
constexpr int kTableZ = 50;
// Counted in the content layer, as the table's 50 is, so the target draws over the table.
constexpr int kTargetZ = 100;
constexpr float kTableX = 320;
constexpr float kTableTop = 120;

void removeIfThere(Node* parent, const char* name) {
    if (Node* child = parent->getChildByName(name)) {
        child->removeFromParent();
    }
}

}  // namespace

Node* addTable(CFLayer& screen, ToolPageControl* tray) {
    auto* table = create<Sprite>();
    table->setTexture("content/public/table.png");
    QMVisibleRect::setPosition(table, kTableX, 0, BorderType::DesignArea, BorderType::Bottom);
    screen.addToContentLayer(table, kTableZ);
    if (tray != nullptr) {
        tray->setIndicate(names::kPageDot, names::kCurrentPageDot);
        // Anchored at the middle of its foot, the tray stands centred across the table, 120 above
        // the table's own origin.
        tray->setAnchorPoint({0.5F, 0});
        tray->setPosition(table->getContentSize().width / 2, kTableTop);
        table->addChild(tray, kTableZ);
    }
    return table;
}

void showHand(CFLayer& screen, const Tool* tool, const std::string& animation) {
    if (tool == nullptr) {
        return;
    }
    if (Node* hand = KRHelper::loadRunCSBAction(names::kHandLayout, animation, true)) {
        // Goes from the tool's own space through the world's into the UI layer's, so the hand
        // lands on the tool whatever parent the tool has.
        const Vec2 toolCentre = tool->toWorld(tool->getContentSize().center());
        hand->setName(kHand);
        hand->setAnchorPoint(kAnchorCenter);
        hand->setPosition(screen.getUILayer()->toLocal(toolCentre));
        screen.addToUILayer(hand);
    }
}

void removeHand(CFLayer& screen) {
    removeIfThere(screen.getUILayer(), kHand);
}

void showTarget(CFLayer& screen, const std::string& picture, Vec2 at) {
    constexpr int kBlinksInASecond = 3;
    constexpr float kPause = 3;
    // A use that was cut short has left its own.
    removeTarget(screen);
    if (auto* target = create<Sprite>(picture)) {
        target->setName(kTarget);
        QMVisibleRect::setPosition(target, at, BorderType::DesignArea, BorderType::DesignArea);
        // One round lasts 4 seconds, 3 blinks within 1 second and then 3 seconds of rest, and
        // repeats until the target is removed.
        target->runAction(
            act::forever(act::sequence(act::blink(1, kBlinksInASecond), act::delay(kPause))));
        screen.addToContentLayer(target, kTargetZ);
    }
}

void removeTarget(CFLayer& screen) {
    removeIfThere(screen.getContentLayer(), kTarget);
}

void removeTargetIfReached(CFLayer& screen, const Tool& tool) {
    Node* target = screen.getContentLayer()->getChildByName(kTarget);
    // The tool has arrived once its response point lies in the target's box. With the target gone
    // the call does nothing, so it can be repeated.
    if (target != nullptr && target->getWorldBoundingBox().contains(tool.getReponsePos())) {
        target->removeFromParent();
    }
}

}  // namespace vanity
