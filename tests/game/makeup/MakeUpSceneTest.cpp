/*
 * Plays the make-up area as a whole, from entering the scene to turning the tray's pages, and
 * looks at where its panels, buttons and doll end up. Tests enter through the fixture, which keeps
 * a pointer to the scene for the helpers to use. Stored choices and the girl's number live in the
 * game data, so tests that depend on them set them before the scene is made.
 */
#include "Classes/scene/MakeUpScene.h"

#include "Classes/depends/component/data/GameData.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class MakeUpSceneTest : public GameFixture {
protected:
    void enter() {
        director().replaceScene(MakeUpScene::createScene());
        run(1);
        area = find<MakeUpScene>("MakeUpScene");
        // A failed assertion leaves only this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(area, nullptr) << "the make-up area could not be built";
    }
    void turnTo(int page, float secondsAfter = 0.5F) {
        area->getTray()->scrollToPage(page, true);
        run(secondsAfter);
    }
    Tool* tool(int position) const {
        return area->getTray()->getTool(area->getTray()->getCurPageIndex(), position);
    }
    Rect panel() const { return area->getGrid()->getParent()->getWorldBoundingBox(); }
    bool shows(const char* bone) const {
        return area->getModel()->getBone(bone)->getDisplay() != nullptr;
    }

    MakeUpScene* area = nullptr;
};

TEST_F(MakeUpSceneTest, SlidesThatOverlapEndInTheirProperPlace) {
    ASSERT_NO_FATAL_FAILURE(enter());
    for (int tapCount = 0; tapCount < 5; ++tapCount) {
        area->toolClick(tool(1));
        run(0.1F);
    }
    run(1);
    EXPECT_TRUE(isShown("item_grid"));
    EXPECT_FLOAT_EQ(panel().maxX(), 640);

    // Pages turn every 0.05 seconds, far sooner than the usual half second, and end on page 8.
    // There the remover table is flush with the left edge and the item panel begins at 640, just
    // off the right one.
    for (const int page : {8, 9, 8, 9, 8}) {
        turnTo(page, 0.05F);
    }
    run(1);
    EXPECT_TRUE(isShown("remover"));
    EXPECT_FLOAT_EQ(find("remover_table")->getWorldBoundingBox().minX(), 0);
    EXPECT_FLOAT_EQ(panel().minX(), 640);
    // Moves that started from wherever the last had got to would add up to a wrong scale or place.
    EXPECT_FLOAT_EQ(area->getModel()->getScale(), 1.25F);
    EXPECT_TRUE(isNear(area->getModel()->getPosition(), {280.03F, 151.26F}));
}

TEST_F(MakeUpSceneTest, TheDoneButtonPulsesOnTheLastPageOnly) {
    const auto pulses = [this] {
        // A pulse is above 1.1 for only part of its beat, so the scale is watched for up to two
        // seconds.
        return runUntil([this] { return find("btn_done")->getScale() > 1.1F; }, 2);
    };
    ASSERT_NO_FATAL_FAILURE(enter());
    turnTo(MakeUpScene::kJewellery);
    EXPECT_TRUE(pulses());

    previewAndBack();
    EXPECT_TRUE(pulses()) << "after the preview";

    turnTo(MakeUpScene::kHair);
    // Off the last page the button is gone altogether, and the one for the next page stays at its
    // normal size.
    EXPECT_EQ(find("btn_done"), nullptr);
    EXPECT_FLOAT_EQ(find("btn_next_operation")->getScale(), 1);
}

TEST_F(MakeUpSceneTest, SheStartsWithoutWhatSheChoseBeforeExceptHerEyes) {
    GameData::getInstance()->insertIndexData("headwear", 13);
    GameData::getInstance()->insertIndexData("hair_style", 9);
    ASSERT_NO_FATAL_FAILURE(enter());

    for (const char* bone : {"headwear_1", "headwear_2", "hair_style_1", "hair_style_2"}) {
        EXPECT_FALSE(shows(bone)) << bone;
    }
    EXPECT_TRUE(shows("eye_1"));
}

TEST_F(MakeUpSceneTest, NewHeadwearLeavesNoPartOfTheOld) {
    ASSERT_NO_FATAL_FAILURE(enter());
    area->changeClothes("headwear", 13);
    // Item 13 fills the second part and item 1 does not, so the old part would stay on her if it
    // were not cleared. The plain layer does keep such parts.
    ASSERT_TRUE(shows("headwear_2"));

    area->changeClothes("headwear", 1);
    EXPECT_FALSE(shows("headwear_2"));
    EXPECT_EQ(GameData::getInstance()->getIndexByType("headwear"), 1);
}

TEST_F(MakeUpSceneTest, AnUnknownGirlIsRefused) {
    GameData::getInstance()->setModeId(6);
    // The refusal is a null scene, which callers have to check for.
    EXPECT_EQ(MakeUpScene::create(), nullptr);
}

}  // namespace
