/*
 * Runs a dress-up screen: its set-up, the putting on of clicked items and the table that slides in
 * and out. Choosing a category fills the grid, and a click on an item then goes, under the grid
 * adapter's type, to the bone model or the dress model. Either model may be unset, so the methods
 * test for it before use. Whether the table is open is read from two things together, the grid's
 * visibility and the pending timer that will hide it.
 */
#include "Classes/depends/module/dressup/DressLayer.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/module/dressup/DressModel.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr const char* kNoModel = "dress model 未初始化...";

constexpr float kTableRim = 25;
constexpr const char* kHideGridTimer = "hideGrid";
constexpr float kSlideSeconds = 0.5F;
constexpr float kNudgeDistance = 150;
constexpr float kNudgeSeconds = 0.25F;
constexpr float kRewindSeconds = 0.1F;

}  // namespace

// The base has to succeed first: on failure the && stops here, and none of the subclass's hooks
// run on a half-made screen.
bool DressLayer::initWithFile(const std::string& path) {
    return StudioLayer::initWithFile(path) && setUp();
}

bool DressLayer::initWithCSBFile(const std::string& path) {
    return StudioLayer::initWithCSBFile(path) && setUp();
}

bool DressLayer::initWithNoFile() {
    return CFLayer::init() && setUp();
}

// Runs the subclass's hooks in an order that lets each build on the one before. They have no way
// to report failure, so the answer is always true.
bool DressLayer::setUp() {
    initModel();
    replaceModel();
    initGridAndAdapter();
    return true;
}

void DressLayer::itemClick(GridView* /*grid*/, long position) {
    IAPAdapter* adapter = getAdapter();
    // Without an adapter there is no category to dress from. A locked item changes neither her
    // clothes nor the marked choice.
    if (adapter == nullptr || IRCManager::getInstance()->isLocked(adapter->getType(), position)) {
        return;
    }
    // The bone model takes precedence when both are set.
    if (boneModel_) {
        changeClothes(adapter->getType(), position, true);
    } else if (dressModel_) {
        changeClothesWithBonix(adapter->getType(), position, true);
    }
    adapter->setChoose(position);
}

std::string DressLayer::getIconPath(const std::string& category) const {
    return fmt::format("{}/{}/icon", getDressRootPath(), category);
}

std::string DressLayer::getIconName(const std::string& category, int number) const {
    return fmt::format("dress/{}/icon/{}.png", category, number);
}

void DressLayer::changeClothes(const std::string& category, long index, bool hide) {
    // The callback ignores the string it is given, so every category shares one root. A subclass
    // moves it by overriding getDressRootPath.
    GameData::getInstance()->changeClothes(
        boneModel_, category, index, [this](const std::string&) { return getDressRootPath(); },
        hide);
}

void DressLayer::changeClothesWithBonix(const std::string& category, long index, bool hide) {
    GameData::getInstance()->changeClothesWithBonix(
        dressModel_, category, index, [this](const std::string&) { return getDressRootPath(); },
        hide);
}

void DressLayer::changeMakeUps(const MakeUps& makeUps, float scale) {
    // Tested before the loop too, so that a missing model is logged once and not for each sprite.
    if (!boneModel_) {
        logInfo("{}", kNoModel);
        return;
    }
    for (const auto& [boneName, sprite] : makeUps) {
        changeSkinWithScale(boneName, sprite, scale);
    }
}

// A bone that the model lacks is passed over without a log, and its display keeps the scale it
// had.
void DressLayer::changeSkinWithScale(const std::string& boneName, Node* display, float scale) {
    if (!boneModel_) {
        logInfo("{}", kNoModel);
    } else if (boneModel_->getBone(boneName) != nullptr) {
        display->setScale(scale);
        KRHelper::changeSkinWithScale(boneModel_, boneName, display, scale);
    }
}

Sprite* DressLayer::getScaleSprite(const std::string& path, float scale) {
    return KRHelper::getScaleSprite(engine::create<Sprite>(path), scale);
}

Sprite* DressLayer::getScaleSkin(const std::string& path, float scale) {
    // Any sprite can be a bone's display, and this one is already flipped to look upright.
    return getScaleSprite(path, scale);
}

void DressLayer::borrowDressModel(Vec2 designPosition, float scale, int zOrder) {
    dressModel_ = prepareDressModel();
    if (dressModel_) {
        // The shared model may still hang in another screen, and a node can have only one parent.
        // The reference in dressModel_ keeps it alive while it has none.
        dressModel_->removeFromParent();
        dressModel_->setScale(scale);
        QMVisibleRect::setPosition(dressModel_, designPosition, BorderType::DesignArea,
                                   BorderType::DesignArea);
        addToContentLayer(dressModel_, zOrder);
    }
}

void DressLayer::setSlotVisible(std::string_view slotName, bool visible) const {
    if (Slot* slot = dressModel_ ? dressModel_->findSlot(slotName) : nullptr) {
        // Only the alpha changes. Showing the slot again gives it full alpha, not the value it had
        // before it was hidden.
        slot->setAlpha(visible ? 1 : 0);
    }
}

void DressLayer::chooseCategory(CheckBox& box, const std::vector<std::string>& categories) {
    // The box's name doubles as the category's, so the names in the layout have to match those of
    // the categories.
    currentCategory_ = box.getName();
    for (const std::string& category : categories) {
        // A category without a box in the layout is skipped. The chosen box is cleared here too if
        // it is in the list, which is why it is ticked only after the loop.
        if (auto* other = findView<CheckBox>(category)) {
            other->setSelected(false);
        }
    }
    box.setSelected(true);
    changeGridData(currentCategory_);
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    showGrid();
}

void DressLayer::setCategoriesShown(bool shown) {
    playOwnAnimation(shown ? "main_in" : "out");
    // Sliding the boxes back in leaves the grid hidden; it has to be shown again separately.
    if (!shown && getGrid() != nullptr) {
        getGrid()->setVisible(false);
    }
}

void DressLayer::createTable(float gapBetweenItems) {
    Node* table = findView(layoutPrefix_ + "_icon_table");
    // A grid that exists already is kept, so a second call adds no other.
    if (table == nullptr || getGrid() != nullptr) {
        return;
    }
    const Size size = table->getContentSize();
    // The rim comes off the height at both ends, while the width stays. A table of 400 by 300 gets
    // a grid of 400 by 250, placed at (225, 150), which is 25 to the right of the table's centre.
    GridView* grid = createGrid({size.width, size.height - 2 * kTableRim}, gapBetweenItems);
    grid->setPosition(size.center() + Vec2(kTableRim, 0));
    table->addChild(grid);
}

void DressLayer::openTable() {
    GridView* grid = getGrid();
    if (grid == nullptr) {
        return;
    }
    // A table that is still sliding out counts as closed, and is called back.
    if (grid->isVisible() && !isScheduled(kHideGridTimer)) {
        nudgeGrid();
        return;
    }
    // A hide left over from closeTable would otherwise make the grid vanish soon after it has
    // opened.
    unschedule(kHideGridTimer);
    playOwnAnimation("click");
    grid->setVisible(true);
    grid->scrollToLeftAndTop(kSlideSeconds, true);
}

void DressLayer::closeTable() {
    // A pending timer means that the table is already sliding out, so a second call restarts
    // neither the animation nor the wait. The grid stays visible for that half second, so that it
    // is seen leaving.
    if (getGrid() != nullptr && getGrid()->isVisible() && !isScheduled(kHideGridTimer)) {
        playOwnAnimation("back_click");
        scheduleOnce(kHideGridTimer, kSlideSeconds, [this] { getGrid()->setVisible(false); });
    }
}

void DressLayer::nudgeGrid() {
    // The exchange sets the flag and gives its old value, so calls made during a nudge are dropped
    // and the moves do not pile up.
    if (std::exchange(isGridShaking_, true)) {
        return;
    }
    const auto settle = [this] {
        isGridShaking_ = false;
        getGrid()->scrollToLeftAndTop(kRewindSeconds, true);
    };
    // The two moves cancel out, 150 to the right and 150 back, so the grid ends where it began.
    // The flag is cleared last, after half a second, and the next nudge can start.
    getGrid()->runAction(act::sequence(act::moveBy(kNudgeSeconds, {kNudgeDistance, 0}),
                                       act::moveBy(kNudgeSeconds, {-kNudgeDistance, 0}),
                                       act::call(settle)));
}

void DressLayer::playOwnAnimation(std::string_view suffix) {
    playAnimation(fmt::format("{}_{}", layoutPrefix_, suffix));
}
