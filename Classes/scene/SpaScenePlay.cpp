// How the girl answers each tool, and each turn of the page.
#include "Classes/scene/SpaScene.h"

#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_2_ext.h"
#include "Classes/depends/module/common/Cheer.h"
#include "Classes/depends/module/common/CloseUp.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "Classes/depends/module/common/Vanity.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;
using namespace spa;

namespace {

constexpr float kFadeIn = 0.3F;
constexpr float kFadeOut = 0.5F;
// A single move longer than this, along either axis, wets the hair.
constexpr float kBriskMove = 25;
constexpr float kWettingSeconds = 0.65F;
constexpr Vec2 kEyeHintPosition{305, 470};

// What she says about each tool: as its use begins, by one chance in `odds` as it moves, and at
// the end. Every step has a row.
struct Lines {
    Step step = Step::Unknown;
    int odds = 1;
    const char* begin = nullptr;
    const char* move = nullptr;
    const char* end = nullptr;
};

// stepOf searches this table too, so a step without a row would be taken for Unknown, and its tool
// would lose its effects as well as its words.
constexpr Lines kLines[] = {
    {.step = Step::Shampoo, .odds = 3, .move = "spa_shampoo"},
    {.step = Step::ShampooShower, .end = "spa_shampoo_showerhead"},
    {.step = Step::Conditioner, .end = "spa_conditioner"},
    {.step = Step::ConditionerShower, .end = "spa_conditioner_showerhead"},
    {.step = Step::Drier, .end = "spa_hairdrier"},
    {.step = Step::Towel, .end = "nicely_done"},
    {.step = Step::Cleanser, .odds = 3, .move = "spa_cleanser"},
    {.step = Step::CleanserShower, .end = "spa_cleanser_showerhead"},
    {.step = Step::Scrub, .end = "spa_scrub"},
    {.step = Step::Sponge, .end = "great"},
    {.step = Step::Steamer, .end = "spa_steamer"},
    {.step = Step::SpotWand, .odds = 2, .move = "spa_remove_acne"},
    {.step = Step::Roller, .end = "spa_hairdrier"},
    {.step = Step::FacialMask, .end = "spa_hairdrier"},
    {.step = Step::FacialMaskShower, .end = "spa_facial_mask_showerhead"},
    {.step = Step::FirstEyeMasks, .begin = "big_love"},
    {.step = Step::SecondEyeMasks, .begin = "big_love"},
    {.step = Step::ThirdEyeMasks, .begin = "big_love"},
    {.step = Step::EyeCream, .end = "spa_dark_circles"},
    {.step = Step::Tweezers, .begin = "spa_eyebrow_remove", .end = "spa_eyebrow_done"},
    {.step = Step::Cream, .end = "perfect"},
    {.step = Step::Powder, .end = "spa_powder"},
};

Lines linesOf(Step step) {
    const auto* found = std::ranges::find(kLines, step, &Lines::step);
    return found == std::end(kLines) ? Lines() : *found;
}

void say(const char* line) {
    if (line != nullptr) {
        cheer::say(fmt::format("sound/voice/{}.mp3", line));
    }
}

void sayByChance(const char* line, int odds) {
    if (line == nullptr) {
        return;
    }
    if (rng().below(odds) == 0) {
        say(line);
    } else {
        // A blank line holds the voice as any other does, or the very next move would draw again.
        cheer::say(" ");
    }
}

bool showersHair(Step step) {
    return step == Step::ShampooShower || step == Step::ConditionerShower;
}

// The axes are judged apart: a move of (10, -30) gives 30 and is brisk, while (20, 20) gives 20
// and is not, though it is about 28 long. Without a touch nothing is brisk.
bool isBrisk(const Touch* touch) {
    return touch != nullptr &&
           std::max(std::abs(touch->getDelta().x), std::abs(touch->getDelta().y)) > kBriskMove;
}

}  // namespace

void SpaScene::toolBegin(Tool* tool) {
    removePrompt();
    // On the eye mask page the lids follow the masks instead, through eyeMasksChanged, so tools
    // leave them alone there.
    if (lastPageIndex_ != kEyeMaskPage) {
        closeEyes();
    }
    const Step step = stepOf(tool);
    say(linesOf(step).begin);
    if (showersHair(step) && isBoneShow(kWetHair)) {
        runBoneAction(kRunningWater, getAnimateByKey(kWaterRuns));
    } else if (step == Step::Drier && isBoneShow(kWetHair)) {
        runBoneAction(kWetHair, getAnimateByKey(kHairBlows));
    } else if (step == Step::EyeCream) {
        vanity::showTarget(*this, "ui/spa/eye_ball_indicate.png", kEyeHintPosition);
    }
}

void SpaScene::toolMove(Tool* tool) {
    vanity::removeTargetIfReached(*this, *tool);
    const Step step = stepOf(tool);
    if ((step == Step::Shampoo || step == Step::ShampooShower) &&
        isBrisk(tool->getCurrentTouch())) {
        // Asked for again at each brisk move, but the helper does nothing once the wet hair shows.
        // Equal times cross-fade the two.
        wetHairIfMessy(kWettingSeconds, kWettingSeconds);
    }
    const Lines lines = linesOf(step);
    sayByChance(lines.move, lines.odds);
}

void SpaScene::toolEnd(Tool* tool) {
    vanity::removeTarget(*this);
    if (lastPageIndex_ != kEyeMaskPage) {
        openEyes();
    }
    const Step step = stepOf(tool);
    if (showersHair(step)) {
        stopBoneAllAction(kRunningWater);
        hideBone(kRunningWater);
    } else if (step == Step::Drier) {
        // With no wet hair showing there is nothing to put back, and the drier's closing words are
        // left out too.
        if (!isBoneShow(kWetHair)) {
            return;
        }
        stopBoneAllAction(kWetHair);
        // The conditioner, should she go back to it, fits only the hair that hangs still.
        changeBoneSkin(kWetHair, close_up::ownPicture("wet_hair_1"));
    } else if (step == Step::EyeCream) {
        sparkle(names::kBlingParticle);
    } else if (step == Step::Tweezers) {
        // Putting them down may have stopped them in the middle of a pinch.
        tool->updateUseImg(kOpenTweezers);
    } else if (step == Step::Cream) {
        sparkle("particle/spa_cream.plist");
    }
    say(linesOf(step).end);
}

// A null tool gives Unknown and matches no branch, so the branches can use the tool without a
// check.
void SpaScene::logicDone(const LogicData& data) {
    Tool* tool = data.tool;
    const Step step = stepOf(tool);
    if (step == Step::Shampoo) {
        handFoamOn(*tool, Step::ShampooShower);
    } else if (step == Step::Cleanser) {
        handFoamOn(*tool, Step::CleanserShower);
    } else if (step == Step::Drier) {
        dryHair();
    } else if (step == Step::Towel) {
        changeHairTo(kTowel);
        toolLocks_.payForFinishedJob(tool, director().getVisibleCenter());
    } else if (isEyeMasks(step)) {
        eyeMasksChanged(tool);
    } else if (step == Step::Tweezers) {
        tool->getUseSprite()->runAction(getAnimateByKey(kTweezersPinch));
    } else if (step == Step::SpotWand) {
        toolLocks_.payForFinishedJob(tool, tool->getReponsePos());
    }
}

void SpaScene::pageChange(int page) {
    SpaLayer::pageChange(page);
    removePrompt();
    ToolManager::getInstance()->clearSavedTool();
    // A page that is skipped still has to leave her ready for the next.
    const int left = std::exchange(lastPageIndex_, page);
    // A call for the page already shown changes no hair. Going forward leaves her in the towel, as
    // if the drying had been finished; going back leaves the hair wet.
    if (left == kDryingPage && page != left) {
        changeHairTo(page > left ? kTowel : kWetHair);
    } else if (left == kWashingPage && page != left) {
        wetHairIfMessy(kFadeOut, kFadeIn);
    } else if (left == kEyeMaskPage && page != left) {
        resetEyeMask();
    }
    if (page == kLastPage) {
        startPulse(names::kNextButton);
    } else {
        stopPulse();
    }
}

// Steps are numbered in tray order, page by page: with four places a page, say, step 6 would be
// page 1, place 2. The order of the steps and that of the tray must change together.
Tool* SpaScene::getTool(Step step) const {
    const int place = static_cast<int>(step);
    return getTray()->getTool(place / kPlacesAPage, place % kPlacesAPage);
}

// The reverse of getTool, found by comparing pointers with the tool in each row's place. The null
// test keeps a null tool from matching a place that has no tool.
Step SpaScene::stepOf(const Tool* tool) const {
    const auto* found = std::ranges::find_if(kLines, [this, tool](const Lines& lines) {
        return tool != nullptr && getTool(lines.step) == tool;
    });
    return found == std::end(kLines) ? Step::Unknown : found->step;
}

void SpaScene::handFoamOn(const Tool& soap, Step shower) const {
    const Tool* rinser = getTool(shower);
    // One test covers both a missing shower and one whose logic is of another kind, since a
    // dynamic_cast of null is null. In either case the foam is not handed on.
    if (auto* logic = dynamic_cast<Logic_2_ext*>(rinser ? rinser->getLogic() : nullptr)) {
        logic->addNode(soap.getLogic()->getLogicResults());
    }
}

// Acts only while the messy hair shows and the wet does not, so that hair already wet, dried or in
// the towel stays as it is.
void SpaScene::wetHairIfMessy(float fadeOutSeconds, float fadeInSeconds) {
    if (isBoneShow(kMessyHair) && !isBoneShow(kWetHair)) {
        fadeBoneSkinOut(kMessyHair, fadeOutSeconds);
        fadeBoneSkinIn(kWetHair, fadeInSeconds);
    }
}

void SpaScene::dryHair() {
    if (isBoneShow(kWetHair)) {
        fadeBoneSkinIn(kDryHair, kFadeIn);
        // Not yet, because the end of the drier's use is about to stop the wet hair's actions.
        runAction(act::after(0.1F, [this] { fadeBoneSkinOut(kWetHair, kFadeOut); }));
    }
}

void SpaScene::changeHairTo(const char* bone) {
    // Holding each name as a std::string makes the comparison below one of text; two plain
    // pointers would be compared by address.
    for (const std::string hair : {kMessyHair, kWetHair, kDryHair, kTowel}) {
        if (hair == bone) {
            fadeBoneSkinIn(hair, kFadeIn);
        } else {
            fadeBoneSkinOut(hair, kFadeOut);
        }
    }
}

void SpaScene::closeEyes() {
    // An opening still under way ends by stopping the lids' actions, so it is cleared first, or it
    // would cut this closing short.
    stopBoneAllAction(kEyelids);
    runBoneAction(kEyelids, getAnimateByKey(kEyesClose));
}

void SpaScene::openEyes() {
    // Nothing is stopped at the start, so the last step clears whatever still runs on the lids.
    // The weak handle makes that step do nothing once the scene is gone.
    runBoneAction(kEyelids,
                  act::sequence(getAnimateByKey(kEyesClose, true), act::call([self = Weak(this)] {
                                    if (self) {
                                        self->stopBoneAllAction(kEyelids);
                                    }
                                })));
}

void SpaScene::eyeMasksChanged(Tool* tool) {
    const bool masked = isBoneShow(kLeftMask) || isBoneShow(kRightMask);
    // Acts only when the answer changes. First mask on: false becomes true, and the eyes close.
    // Second on, or one of two taken off: still true, so it returns. Last one off: true becomes
    // false, the eyes open and the job is paid, once for the pair.
    if (masked == std::exchange(isEyeMaskOn_, masked)) {
        return;
    }
    if (masked) {
        closeEyes();
        return;
    }
    openEyes();
    sparkle(names::kBlingParticle);
    say("spa_remove_eyemask");
    toolLocks_.payForFinishedJob(tool, director().getVisibleCenter());
}

void SpaScene::resetEyeMask() {
    fadeBoneSkinOut(kLeftMask, kFadeOut);
    fadeBoneSkinOut(kRightMask, kFadeOut);
    // Clearing the flag here opens the eyes without the sparkle or pay of a finished job, and lets
    // the next mask count as a change.
    if (std::exchange(isEyeMaskOn_, false)) {
        openEyes();
    }
    // The masks on the tray are made opaque and visible again, so that the page can be played
    // afresh.
    for (const Tool* tool : getTray()->getTools(kEyeMaskPage)) {
        for (const char* name : {kLeftEyeMask, kRightEyeMask}) {
            if (Node* mask = tool->getChildByName(name)) {
                mask->setOpacity(255);
                mask->setVisible(true);
            }
        }
    }
}

void SpaScene::sparkle(const char* particle) {
    cheer::sparkle(getUILayer(), particle, QMVisibleRect::getCenterOfScene());
}
