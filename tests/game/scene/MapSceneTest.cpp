/*
 * Opens the map scene and checks the choice of model, the way into each place, and the pop-ups
 * that lie over the map. Places are entered through a table of scene makers, which the tests
 * replace with simple screens that carry a recognisable name. The game data, the settings and the
 * scene switcher outlive a map, so a test can build several maps in a row. The running times are
 * chosen to let the map's opening finish, or to stop within it.
 */
#include "Classes/scene/MapScene.h"

#include "Classes/depends/ZolvexLibrary/bonix/BonixUtils.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/rewards/DailyBoundsLayer.h"
#include "Classes/scene/MapAreas.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Timeline.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class MapSceneTest : public GameFixture {
protected:
    // Gives null if the scene has no map after 4.2 seconds, which covers the opening tour.
    MapScene* showMap() {
        director().replaceScene(MapScene::createScene());
        run(4.2F);
        return find<MapScene>("MapScene");
    }

    GameData* game = GameData::getInstance();
};

TEST_F(MapSceneTest, AStoredModelThatDoesNotExistIsTheFirst) {
    // Model 5 exists and is kept. Both 6 and 0 fall outside the range and become 1.
    for (const auto& [stored, model] : {std::pair(5, 5), std::pair(6, 1), std::pair(0, 1)}) {
        settings().setInt("modelID", stored);
        showMap();
        EXPECT_EQ(game->getModeId(), model);
    }
}

TEST_F(MapSceneTest, ChoosingAGirlTakesTheLastOnesMakeUpOff) {
    MapScene* map = showMap();
    ASSERT_NE(map, nullptr) << "the map could not be built";
    // Holding the texture keeps its address from being used again, so the comparison of pointers
    // below stays meaningful.
    const Ref<Texture> paint = textureCache().load(writePicture("paint.png", 8, 8));
    BonixUtils::changeDisplay(game->getDressModel(), "make_up", paint);
    // Going on to 1 after 2 also shows that the paint does not return with a later choice.
    for (const int model : {2, 1}) {
        map->onModelChosen(model);
        EXPECT_EQ(settings().getInt("modelID"), model);
        EXPECT_NE(game->getDressModel()->findSlot("make_up")->getAttachment()->texture, paint);
    }
}

TEST_F(MapSceneTest, EveryPlaceCanBeScrolledToAndLeadsToItsScene) {
    // The first map of a run has pop-ups over it.
    showMap();
    for (const _ModelInfo& area : _modelInfos) {
        SCOPED_TRACE(area.name);
        // The table is replaced for each area with a single entry, so reaching the screen named
        // arrived proves that this area led to its own scene.
        SceneEnter::getInstance()->setSceneCollector(
            {{area.scene, [] { return sceneWithScreen(create<Node>(), "arrived"); }}});
        ASSERT_NE(showMap(), nullptr) << "the map could not be built";
        auto* view = find<ScrollView>("map");
        const auto* model = view->findByName<Skeleton>(area.name);
        // Worked out anew at each call, because scrolling moves the model. The slot's box is in
        // the space of the model's parent, so the parent converts it.
        const auto target = [&] {
            return model->getParent()->toWorld(model->getSlotBoundingBox(area.slotName)->center());
        };
        // Scrolls by one unit until the place is at 400 or further left, or the map has reached
        // its end. Without the second condition a place near the right edge would loop for ever.
        while (target().x > 400 && view->getContentOffset().x > view->getMinOffset().x) {
            view->setContentOffset(view->getContentOffset() - Vec2(1, 0));
        }
        // The spot must lie from 40 to 600 across and 40 to 920 up, which keeps it off the edges
        // of the screen.
        ASSERT_TRUE(Rect(40, 40, 560, 880).contains(target())) << target();
        tap(target());
        EXPECT_TRUE(runUntil([this] { return isShown("arrived"); }, 4));
    }
}

TEST_F(MapSceneTest, NothingInterruptsAZoom) {
    showMap();
    SceneEnter* switcher = SceneEnter::getInstance();
    switcher->setSceneCollector(
        {{SceneEnter::SceneType::Spa, [] { return sceneWithScreen(create<Node>(), "spa"); }},
         {SceneEnter::SceneType::Home, [] { return sceneWithScreen(create<Node>(), "home"); }}});
    // A second map, since the pop-ups of the first would lie over this one's zoom.
    director().replaceScene(MapScene::createScene());
    // The tour ends, and lifts its own lock, in the middle of the zoom.
    run(3.8F);
    ASSERT_NE(find<MapScene>("MapScene"), nullptr) << "the map could not be built";
    find<MapScene>("MapScene")->zoomEnterScene({}, 0);
    run(0.3F);
    ASSERT_NE(find<MapScene>("MapScene"), nullptr);
    // The second zoom asks for home and the button is tapped as well. Both come during the first
    // zoom and must be ignored.
    find<MapScene>("MapScene")->zoomEnterScene({}, 1);
    tapOn("btn_map");
    step(2);
    EXPECT_FALSE(scene()->isTransition());
    run(4);
    EXPECT_TRUE(isShown("spa"));
    // One entry is counted, so the rejected zoom was not just hidden behind the first.
    EXPECT_EQ(switcher->getCounter(), 1);

    director().replaceScene(MapScene::createScene());
    step();
    ASSERT_NE(find<ScrollView>("map"), nullptr) << "the map could not be built";
    // The zoom moves the map, and none of that may carry over to the next one.
    EXPECT_EQ(find<ScrollView>("map")->getContentOffset().y, 0);
}

TEST_F(MapSceneTest, TheStoreButtonAndTheChoosersGuideNeedNotWaitForTheRatingPrompt) {
    host.tell("rating", "on");
    host.tell("switch incentive_ad_2", "on");
    DailyBoundsLayer::updateTodayAwayFrom();
    MapScene* map = showMap();
    ASSERT_TRUE(isShown("RatingGuideLayer"));

    // What the bonus does as it closes.
    map->showChooserGuide();
    step();
    // The default is true, so false can come just from a value that was really stored.
    EXPECT_FALSE(settings().getBool("KEY_GUIDE_SELECT_MODEL", true));
    tapOn("btn_model");
    run(1);
    // The tap on the button reaches it and ends the guide, though the rating prompt is still open.
    EXPECT_FALSE(isShown("GuideLayer"));

    tapOn("btn_freestore");
    run(1);
    EXPECT_TRUE(isShown("AdsRewardLayer"));
    // The store opens beside the prompt and does not close it.
    EXPECT_TRUE(isShown("RatingGuideLayer"));
}

TEST_F(MapSceneTest, TheOfferWallsCoinsComeInStillAndReachTheCounter) {
    DailyBoundsLayer::updateTodayAwayFrom();
    MapScene* map = showMap();
    game->setIntegralWallRewardNumber(15);
    map->onIntegralWallReward(nullptr);
    run(2);
    // The entry animation is still the current one after two seconds, so the pop-up came to rest
    // without starting another.
    EXPECT_EQ(find("CoinRewardPopup")->findAttachment<Timeline>()->getAnimationName(), "in");
    tapOn("btn_get");
    run(1);
    EXPECT_EQ(find("CoinRewardPopup"), nullptr);
    EXPECT_EQ(coins(), 15);
    // The label is read as well as the balance, because the coins have to arrive at the counter on
    // screen too.
    EXPECT_EQ(find<BitmapText>("star_digit")->getString(), "15");
}

}  // namespace
