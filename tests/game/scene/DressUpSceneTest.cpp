/*
 * Dresses the model in the wardrobe screen and compares what her slots show with the picture files
 * and with the choices recorded in GameData. The model and the record belong to GameData and
 * outlast the screen, so many tests visit twice or leave early to see what is carried over.
 * Choices are mostly sent straight to the screen's handlers, while the tests of the grid and the
 * photo preview use real taps. The preview test repeats itself on three screen sizes.
 */
#include "Classes/scene/DressUpScene.h"

#include "Classes/depends/component/data/GameData.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

constexpr int kLisa = 2;  // Starts in a dress.
constexpr int kJane = 5;  // Starts in top 2 and bottoms 2.

class DressUpSceneTest : public GameFixture {
protected:
    explicit DressUpSceneTest(int width = 640, int height = 960) : GameFixture(width, height) {}

    // An empty scene comes first, so that the old wardrobe has gone before the new one is built.
    // The assertion ends just this method, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void visit() {
        director().replaceScene(create<Scene>());
        step(2);
        director().replaceScene(DressUpScene::createScene());
        run(1);
        ASSERT_NE(find<DressUpScene>("DressUpScene"), nullptr) << "the wardrobe could not be built";
    }
    // Dereferences without a check, so a visit must have succeeded first.
    DressUpScene& screen() const { return *find<DressUpScene>("DressUpScene"); }

    // Opens the category and then clicks its grid, because itemClick takes a position without
    // saying which category it belongs to. Positions match the item numbers in the record and in
    // the file names.
    void pick(const std::string& category, long position) {
        screen().onCheckBoxClick(find<CheckBox>(category), CheckBoxEvent::Selected);
        screen().itemClick(screen().getGrid(), position);
    }
    // The picture that a slot shows, or null.
    const Texture* shownOn(std::string_view slotName) const {
        // A hidden slot may keep its attachment, so the alpha decides whether it shows something.
        // The slot must exist.
        const Slot* slot = data.getDressModel()->findSlot(slotName);
        return slot->getAlpha() > 0 ? slot->getAttachment()->texture.get() : nullptr;
    }
    // Goes through the texture cache, so the same file gives the same pointer and tests can
    // compare addresses.
    static const Texture* picture(const std::string& path) {
        return textureCache().load("content/" + path + ".png");
    }
    // In the order dress, top, bottoms, where 0 means that nothing of that kind is worn.
    std::vector<long> recorded() const {
        return {data.getIndexByType("dress"), data.getIndexByType("top"),
                data.getIndexByType("bottoms")};
    }

    GameData& data = *GameData::getInstance();
};

// The usual screen, the squarest and the longest.
class DressUpPreviewTest : public DressUpSceneTest,
                           public testing::WithParamInterface<std::pair<int, int>> {
protected:
    DressUpPreviewTest() : DressUpSceneTest(GetParam().first, GetParam().second) {}
};

INSTANTIATE_TEST_SUITE_P(Screens, DressUpPreviewTest,
                         testing::Values(std::pair{640, 960}, std::pair{768, 1024},
                                         std::pair{720, 1600}),
                         [](const auto& screen) {
                             // Gives the runs readable names such as 640x960, since a pair would
                             // otherwise be told apart by its index.
                             return fmt::format("{}x{}", screen.param.first, screen.param.second);
                         });

TEST_F(DressUpSceneTest, ADressReplacesBothHalvesAndEitherHalfBringsTheOtherBack) {
    ASSERT_NO_FATAL_FAILURE(visit());
    pick("bottoms", 3);
    pick("dress", 2);
    EXPECT_EQ(recorded(), (std::vector<long>{2, 0, 0}));
    EXPECT_EQ(shownOn("dress_2"), picture("dress/dress/2_2"));
    EXPECT_EQ(shownOn("top_1"), nullptr);
    EXPECT_EQ(shownOn("bottoms_2"), nullptr);

    pick("top", 4);
    // The second visit shows that the outfit comes back from the record and was not just left on
    // the screen. Bottoms 3, chosen before the dress, return with the top.
    ASSERT_NO_FATAL_FAILURE(visit());
    EXPECT_EQ(recorded(), (std::vector<long>{0, 4, 3}));
    EXPECT_EQ(shownOn("dress_1"), nullptr);
    EXPECT_EQ(shownOn("top_1"), picture("dress/top/4_1"));
    EXPECT_EQ(shownOn("bottoms_2"), picture("dress/bottoms/3_2"));
}

// Choosing bottoms over a dress needs a top to go with them. Jane gets back top 2, which she
// started in. Lisa started in a dress and has no top of her own, so she gets top 1.
TEST_F(DressUpSceneTest, AHalfWithNothingRememberedIsHerOwnOrElseTheFirst) {
    for (const auto& [girl, top] : {std::pair{kJane, 2L}, std::pair{kLisa, 1L}}) {
        data.setModeId(girl);
        ASSERT_NO_FATAL_FAILURE(visit());
        pick("dress", 1);
        // A new screen between the dress and the bottoms, so the top cannot come from something
        // the old screen held.
        ASSERT_NO_FATAL_FAILURE(visit());
        pick("bottoms", 4);
        EXPECT_EQ(recorded(), (std::vector<long>{0, top, 4})) << "girl " << girl;
        EXPECT_NE(shownOn("top_1"), nullptr);
    }
}

TEST_F(DressUpSceneTest, PartsThatAnItemLacksAreHidden) {
    ASSERT_NO_FATAL_FAILURE(visit());
    pick("bottoms", 6);  // Leggings under a skirt.
    ASSERT_NE(shownOn("bottoms_1"), nullptr);
    ASSERT_NE(shownOn("bottoms_2"), nullptr);
    // Bottoms 2 have a first part but no second. The skirt from the previous choice would stay on
    // her if the missing part were not hidden.
    pick("bottoms", 2);
    EXPECT_EQ(shownOn("bottoms_1"), picture("dress/bottoms/2_1"));
    EXPECT_EQ(shownOn("bottoms_2"), nullptr);

    pick("necklace", 2);
    // Necklaces come from the make-up folder, unlike the tops, bottoms and dresses.
    EXPECT_EQ(shownOn("necklace_1"), picture("makeup/necklace/2"));

    pick("coat", 1);
    ASSERT_NE(shownOn("coat_1"), nullptr);
    // The size is used as a position here, so this is the last entry of the grid, and it takes the
    // coat off.
    pick("coat", static_cast<long>(screen().getIconData("coat").size()));
    EXPECT_EQ(shownOn("coat_1"), nullptr);
}

TEST_F(DressUpSceneTest, TheMakeUpSnapshotLiesUprightOnHerFace) {
    constexpr Color kPaint{0, 255, 0, 255};
    // The dab is 50 high and covers 256 to 306 in the snapshot. Upside down it would lie around
    // 512 - 281 = 231, from 206 to 256, and miss the cheek.
    constexpr Vec2 kCheekInSnapshot{379, 281};
    constexpr Vec2 kCheekOnScreen{358, 744};
    auto* dab = create<Sprite>(writePicture("dab.png", 50, 50, kPaint));
    dab->setPosition(kCheekInSnapshot);
    auto* snapshot = create<RenderTexture>(512, 512);
    snapshot->begin(kTransparent);
    snapshot->drawNode(dab);
    snapshot->end();
    data.setMakeUpSprite(create<Sprite>(snapshot->getTexture()));

    // The second visit shows that the snapshot survives the screen that first displayed it.
    for (int visits = 1; visits <= 2; ++visits) {
        ASSERT_NO_FATAL_FAILURE(visit());
        EXPECT_TRUE(isNear(pixelAt(kCheekOnScreen), kPaint)) << "visit " << visits;
    }
}

TEST_F(DressUpSceneTest, SparklesLeaveTheSharedModelWhenDoneOrWhenTheScreenIsLeft) {
    ASSERT_NO_FATAL_FAILURE(visit());
    pick("earings", 2);
    // The sparkles are children of the model itself, so they would follow her to other screens if
    // they were not removed.
    EXPECT_EQ(data.getDressModel()->getChildren().size(), 2U);
    run(5);
    EXPECT_TRUE(data.getDressModel()->getChildren().empty());

    pick("dress", 1);
    // Leaves while the sparkles of the dress are still playing, so the screen has to clear them on
    // its way out.
    director().replaceScene(create<Scene>());
    step(2);
    EXPECT_TRUE(data.getDressModel()->getChildren().empty());
}

TEST_F(DressUpSceneTest, SheShowsOffWhatIsNewAndThenStandsAgain) {
    ASSERT_NO_FATAL_FAILURE(visit());
    for (const auto& [category, move] :
         {std::pair{"hair_style", "aniHair"}, std::pair{"shoes", "aniDress"}}) {
        const auto plays = [this](std::string_view name) {
            // Compares the start of the name, so numbered variants of a move match too, and gives
            // up after five seconds.
            return runUntil(
                [&] { return data.getDressModel()->getAnimationName(0).starts_with(name); }, 5);
        };
        pick(category, 2);
        EXPECT_TRUE(plays(move)) << category;
        // Waits from where the first wait ended, so the order is checked: first the move, then the
        // standing loop.
        EXPECT_TRUE(plays("aniLoop")) << category;
    }
}

TEST_F(DressUpSceneTest, AGridReopenedWhileItSlidesAwayStaysOpenAndInPlace) {
    ASSERT_NO_FATAL_FAILURE(visit());
    tapOn("dress");
    run(1);
    // The resting place of the open grid, taken before anything slides.
    const Rect open = screen().getGrid()->getViewRect();

    tapOn("btn_table_back");
    // The grid needs up to 0.6 seconds to close, as the end of this test shows, so the taps land
    // in the middle of the slide.
    run(0.3F);
    for (const char* category : {"top", "top", "shoes"}) {
        tapOn(category);
        run(0.1F);
    }
    run(1);
    EXPECT_TRUE(screen().getGrid()->isVisible());
    // A slide that was cut short must not leave the grid shifted.
    EXPECT_TRUE(isNear(screen().getGrid()->getViewRect().origin, open.origin));
    EXPECT_TRUE(find<CheckBox>("shoes")->isSelected());
    EXPECT_FALSE(find<CheckBox>("top")->isSelected());

    tapOn("btn_table_back");
    run(0.6F);
    EXPECT_FALSE(screen().getGrid()->isVisible());
}

TEST_P(DressUpPreviewTest, SheStandsWholeAboveTheCameraAndBackInPlaceAfterwards) {
    using Outfit = std::vector<std::pair<std::string, long>>;
    // Outfits of different shapes change the size of her figure, which the preview has to fit
    // between the camera button and the edges of the screen.
    const Outfit gownAndPartyHat{{"dress", 5}, {"headwear", 7}, {"shoes", 1}};
    const Outfit jeansBootsAndBunnyEars{{"bottoms", 2}, {"shoes", 11}, {"headwear", 9}};
    for (const Outfit& outfit : {gownAndPartyHat, jeansBootsAndBunnyEars}) {
        visit();
        Skeleton& model = *data.getDressModel();
        // A copy, because the preview moves the model and btn_pre must bring her back here.
        const Vec2 rest = model.getPosition();
        for (const auto& [category, position] : outfit) {
            // Bought first, so that a locked item cannot refuse the choice. The assertion below
            // would otherwise stop the test.
            IRCManager::getInstance()->purchase(category, position);
            pick(category, position);
            ASSERT_EQ(data.getIndexByType(category), position) << category;
        }
        run(3);  // Until she has shown it off.

        tapOn("btn_done");
        run(2);
        // World coordinates include the scale and position of the preview, so the box can be
        // compared with the button and the screen.
        const Rect figure = model.getWorldBoundingBox();
        const Rect camera = find("btn_photos")->getWorldBoundingBox();
        const std::string worn = fmt::format("{} {}", outfit[0].first, outfit[0].second);
        EXPECT_GT(figure.minY(), camera.maxY()) << worn;
        EXPECT_LE(figure.maxY(), director().getVisibleSize().height) << worn;
        EXPECT_GE(figure.minX(), 0) << worn;
        EXPECT_LE(figure.maxX(), director().getVisibleSize().width) << worn;

        tapOn("btn_pre");
        run(2);
        EXPECT_TRUE(isNear(model.getPosition(), rest)) << worn;
        // The preview may shrink her, and the wardrobe needs her at full size again.
        EXPECT_FLOAT_EQ(model.getScale(), 1) << worn;
    }
}

}  // namespace
