// How the make-up area answers when a tool is used or an item is picked.
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_MakeUp.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/depends/module/common/Vanity.h"
#include "Classes/scene/MakeUpScene.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

// Shared by useColourOfPosition and the rouge and lip gloss rows of kPraisedTools, so a tool that
// can change colour there is also one that earns praise.
constexpr int kColoursOnAPage = 7;
constexpr Rect kMouthArea{218.7F, 423.5F, 200, 100};

// In the design area.
constexpr Vec2 kBrowHintAt{320, 675};
constexpr Vec2 kLashHintAt{320, 580};
constexpr Vec2 kAboveTheHair{320, 750};
// In the model.
constexpr std::array<Vec2, 2> kEars{{{-150, 200}, {200, 200}}};
constexpr Vec2 kNeck{0, 0};

// Compared with the whole category name in itemClick, so a longer name that merely contains one of
// these does not count.
constexpr std::array kPaidCategories{"hair_style", "necklace", "earings", "headwear", "eye"};

// A run of positions on one page, counted from 1, with both ends included. `first` must stay at 1
// or more: positionOnPage answers 0 for a tool of another page, and a range that took in 0 would
// praise it.
struct ToolRange {
    int page;
    int first;
    int last;
};
constexpr std::array<ToolRange, 7> kPraisedTools{{
    {MakeUpScene::kBrowsAndLashes, 1, 2},
    {MakeUpScene::kLinerAndShadow, 1, 2},
    {MakeUpScene::kGlitter, 3, 9},
    {MakeUpScene::kBlush, 1, 1},
    {MakeUpScene::kRouge, 1, kColoursOnAPage},
    {MakeUpScene::kLipGloss, 1, kColoursOnAPage},
    {MakeUpScene::kFacePaint, 1, 1},
}};

constexpr std::array kPraiseForPaint{
    "sound/voice/it_fits_me_perfectly.mp3",
    "sound/voice/splendid.mp3",
    "sound/voice/gorgeous.mp3",
    "sound/voice/you_always_choose_best_for_me.mp3",
    "sound/voice/my_favourite_color_2",
    "sound/voice/classy.mp3",
    "sound/voice/i_look_different_now.mp3",
    "sound/voice/love_it_so_much.mp3",
    "sound/voice/it_looks_perfect_on_me.mp3",
    "sound/voice/wow_stunning.mp3",
};
constexpr std::array kPraiseForEyes{
    "sound/voice/nice_choice.mp3",          "sound/voice/it_fits_me_perfectly.mp3",
    "sound/voice/i_look_different_now.mp3", "sound/voice/i'm_looking_good.mp3",
    "sound/voice/what_a_look.mp3",          "sound/voice/you_always_choose_best_for_me.mp3",
    "sound/voice/my_favourite_color_2.mp3",
};

// 0 for a tool that is not on the page.
int positionOnPage(const ToolPageControl& tray, int page, const Tool* tool) {
    const auto& tools = tray.getTools(page);
    const auto found = std::find(tools.begin(), tools.end(), tool);
    // The distance counts from 0, so the third tool lies at 2 and comes out as 3. The added 1
    // keeps 0 free to mean absence.
    return found == tools.end() ? 0 : static_cast<int>(found - tools.begin()) + 1;
}

bool mentions(const std::string& category, const char* word) {
    return category.find(word) != std::string::npos;
}

}  // namespace

// Tools

void MakeUpScene::toolAdded(Tool* tool) {
    // The tag alone decides the area: a tool tagged "rouge" is registered with the mouth
    // rectangle, any other with the area of the whole model.
    toolLocks_.add(tool, tool->getToolTag() == "rouge" ? kMouthArea : ToolLocks::kModelArea);
}

// A tool from another page has position 0 here and falls through to the colour change, which
// relies on kBrowPencil and kMascara not being 0. The lip gloss is tried when changeRougeIndex has
// returned false.
void MakeUpScene::toolBegin(Tool* tool) {
    MakeUpLayer::toolBegin(tool);
    removePrompt();
    const int position = positionOnPage(*getTray(), kBrowsAndLashes, tool);
    if (position == kBrowPencil) {
        vanity::showTarget(*this, "ui/makeup/brow_indicate.png", kBrowHintAt);
    } else if (position == kMascara) {
        vanity::showTarget(*this, "ui/makeup/eyelash_indicate.png", kLashHintAt);
    } else if (!changeRougeIndex(tool)) {
        changeLipRougeIndex(tool);
    }
}

void MakeUpScene::toolClick(Tool* tool) {
    MakeUpLayer::toolClick(tool);
    removePrompt();
    if (!changeRougeIndex(tool)) {
        changeLipRougeIndex(tool);
    }
}

// Dragging a tool over the item panel hides the grid, so that it is not in the way; toolEnd slides
// it back in. The touch can be null and is tested before its location is read.
void MakeUpScene::toolMove(Tool* tool) {
    const Touch* touch = tool->getCurrentTouch();
    if (touch != nullptr && getItemPanel()->getWorldBoundingBox().contains(touch->getLocation())) {
        hideGrid();
    }
    vanity::removeTargetIfReached(*this, *tool);
}

void MakeUpScene::toolEnd(Tool* tool) {
    MakeUpLayer::toolEnd(tool);
    // Without a current tool the grid still holds another page's items, which nothing could use.
    if (pageHasGrid() && getCurrentTool() != nullptr) {
        slideGridIn();
    }
    // Done on every release, because toolMove takes the target away just when the tool reaches it,
    // and a tool may be let go before that.
    vanity::removeTarget(*this);
    if (deservesPraise(tool)) {
        cheer::say(cheer::anyOf(kPraiseForPaint));
    }
}

// The tool's place on the page is its colour number: the third tool hands 3 to its logic. An
// eighth tool, or one from another page, gives false and changes nothing, which leaves the caller
// free to try the next page.
bool MakeUpScene::useColourOfPosition(Tool* tool, Page page) {
    const long position = positionOnPage(*getTray(), page, tool);
    if (position < 1 || position > kColoursOnAPage) {
        return false;
    }
    // With logic of another kind the cast gives null and no index is set, yet the answer is still
    // true, since the tool does belong to this page.
    if (auto* painter = dynamic_cast<Logic_MakeUp*>(tool->getLogic())) {
        painter->updateIndex(position);
    }
    return true;
}

// Searches the pages of the table, whichever page is open. On the glitter page the second tool
// gives 2, outside 3 to 9, and earns nothing; the third gives 3 and is praised.
bool MakeUpScene::deservesPraise(const Tool* tool) const {
    return std::ranges::any_of(kPraisedTools, [&](const ToolRange& range) {
        const int position = positionOnPage(*getTray(), range.page, tool);
        return position >= range.first && position <= range.last;
    });
}

// The grid

void MakeUpScene::showGrid() {
    if (pageHasGrid()) {
        presentGrid();
    }
}

void MakeUpScene::changeGridData(const std::string& category) {
    MakeUpLayer::changeGridData(category);
    const long worn = GameData::getInstance()->getIndexByType(category);
    // An index of 0 means that nothing is recorded for the category, so no item is marked. Brows
    // are left unmarked even when an index is recorded.
    if (worn != 0 && category != kBrowCategory) {
        getAdapter()->setChoose(worn);
    }
}

void MakeUpScene::itemClick(GridView* grid, long position) {
    // A refused tap ends here, before the tool is tinted, praise is spoken or the item is put on.
    if (!itemLocks_.tap(position)) {
        return;
    }
    const std::string category = getAdapter()->getType();
    tintCurrentTool(category, position);
    celebratePick(category);
    if (category == "hair_style") {
        KRHelper::hideBone(getModel(), kTowelBone);
    }
    if (std::ranges::find(kPaidCategories, category) != kPaidCategories.end()) {
        firstPicks_.pay(category);
    }
    QMAudioUtil::getInstance()->playEffect(names::kClickSound);
    MakeUpLayer::itemClick(grid, position);
}

// Gives the tool in hand the look of the picked colour; without a tool the pick still goes on in
// itemClick. For lashes, position 4 selects eyelash_4.png in the tool's own target folder.
void MakeUpScene::tintCurrentTool(const std::string& category, long position) {
    Tool* tool = getCurrentTool();
    if (tool == nullptr) {
        return;
    }
    const std::string root = getMakeUpRootPath();
    if (mentions(category, "eyelash")) {
        const std::string& folder = tool->getToolBean().targetPath;
        tool->updateUseImg(fmt::format("{}/{}/eyelash_{}.png", root, folder, position));
    } else if (mentions(category, "blush_brush")) {
        // The blush brush changes both its pictures. Position 2 gives blusher_2_d.png at rest and
        // blusher_brush2_s.png in use; the two names place the number differently.
        tool->updateNormalImg(fmt::format("{}/blusher_{}_d.png", root, position));
        tool->updateUseImg(fmt::format("{}/blusher_brush{}_s.png", root, position));
    }
}

// The page and the category are judged separately, so a pick can be praised by both halves. The
// hair sparkle is placed on the UI layer and needs the design offset; those for ears and neck are
// children of the model and use its own coordinates.
void MakeUpScene::celebratePick(const std::string& category) {
    if (getPage() == kEyeColour) {
        cheer::say(cheer::anyOf(kPraiseForEyes));
    } else if (getPage() == kHair) {
        cheer::say(cheer::anyOf(cheer::kPraiseForFinery));
        cheer::sparkle(getUILayer(), names::kStarParticle,
                       kAboveTheHair + QMVisibleRect::getDesignOffset());
    }
    if (category == "earings") {
        cheer::say(cheer::anyOf(cheer::kPraiseForFinery));
        for (const Vec2 ear : kEars) {
            cheer::sparkle(getModel(), names::kBlingParticle, ear);
        }
    } else if (category == "necklace") {
        cheer::say(cheer::anyOf(cheer::kPraiseForFinery));
        cheer::sparkle(getModel(), names::kBlingParticle, kNeck);
    }
}

bool MakeUpScene::changeClothes(const std::string& category, long index) {
    // Most headwear has no second part, so that of the last would stay.
    if (mentions(category, "headwear")) {
        takeOff("headwear");
    }
    // Recorded after takeOff, so that the new index is the one that stands. changeGridData reads
    // it back to mark the worn item when the category is shown again.
    GameData::getInstance()->insertIndexData(category, index);
    return MakeUpLayer::changeClothes(category, index);
}

// Videos

void MakeUpScene::onVideoUnlocked(const std::string& sort, long position) {
    // The sort is not examined here: tools and items are both told of each unlocked video.
    toolLocks_.unlocked(sort, position);
    itemLocks_.unlocked(sort, position);
}

void MakeUpScene::onRewardAdsStateChanged() {
    itemLocks_.refresh();
    toolLocks_.refresh();
}
