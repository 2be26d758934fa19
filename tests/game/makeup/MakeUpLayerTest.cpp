/*
 * Runs the make-up layer on a small doll built from a skeleton written by the test, and judges
 * most results by the colour of pixels on the screen. The doll's bones sit at known offsets from
 * its position, so each part can be read at a fixed point. The tests change clothes, take a
 * snapshot of the saved bones, collect their canvases and dim all but one bone.
 */
#include "Classes/depends/module/makeup/MakeUpLayer.h"

#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kDollAt{300, 400};

// A doll with a hat in two parts, side by side, and a cheek to paint above them.
class DollLayer : public MakeUpLayer {
public:
    bool init() { return initWithNoFile(); }
    void showGrid() override {}
    void hideGrid() override {}

private:
    void initModel() override {
        loadModel("doll.ExportJson", "doll")->setPosition(kDollAt);
        addToContentLayer(getModel());
    }
    void replaceModel() override {}
    void initSaveBoneNames(std::vector<std::string>& names) override {
        // The second name is not in the skeleton, so the saving code also meets a bone that it
        // cannot find.
        names = {"cheek", "no_such_bone"};
        // The width of 128 puts the model's origin at 64 across in the snapshot.
        setMakeUpSizeAndScale({128, 128}, 1);
    }
    void initGridAndAdapter() override {}
};

class MakeUpLayerTest : public EngineFixture {
protected:
    MakeUpLayerTest() {
        writePicture("white.png", 20, 20);
        writePicture("red.png", 20, 20, kRed);
        writeFile("doll.ExportJson", R"({"name": "doll", "animations": [], "bones": [
            {"name": "hat_1", "at": [-50, 0], "displays": ["white.png"], "display": 0},
            {"name": "hat_2", "at": [50, 0], "displays": ["white.png"], "display": 0},
            {"name": "cheek", "at": [20, 100], "displays": [], "display": -1}]})");
        layer = add<DollLayer>();
        BoneModel& doll = *layer->getModel();
        // The cheek has no display of its own, so what shows there is this canvas, filled with
        // red.
        ScribbleArmatureNode::install(doll, *doll.getBone("cheek"), "red.png")->fillWith("red.png");
        step(2);
    }

    Color leftOfHat() { return pixelAt(kDollAt + Vec2(-50, 0)); }
    Color rightOfHat() { return pixelAt(kDollAt + Vec2(50, 0)); }

    DollLayer* layer = nullptr;
};

TEST_F(MakeUpLayerTest, AnItemFillsThePartsThatItHasPicturesFor) {
    // Item 1 has a picture for each part. Item 2 has one without a part number, which goes to the
    // first part.
    writePicture("content/makeup/hat/1_1.png", 20, 20, kRed);
    writePicture("content/makeup/hat/1_2.png", 20, 20, kRed);
    writePicture("content/makeup/hat/2.png", 20, 20, kBlue);

    EXPECT_TRUE(layer->changeClothes("hat", 1));
    EXPECT_EQ(leftOfHat(), kRed);
    EXPECT_EQ(rightOfHat(), kRed);

    layer->changeClothes("hat", 2);
    EXPECT_EQ(leftOfHat(), kBlue);
    // The second part has no picture in item 2 and keeps the red of item 1.
    EXPECT_EQ(rightOfHat(), kRed);

    // Item 3 has no picture at all: the first part is emptied, yet the call succeeds because the
    // doll has hat bones. It has none for a scarf, so that call fails.
    EXPECT_TRUE(layer->changeClothes("hat", 3));
    EXPECT_EQ(leftOfHat(), kBlack);
    EXPECT_EQ(rightOfHat(), kRed);

    EXPECT_FALSE(layer->changeClothes("scarf", 1));
}

TEST_F(MakeUpLayerTest, TheSnapshotHoldsOnlyTheSavedBonesRoundTheModelsOrigin) {
    Sprite* snapshot = layer->saveMakeUpSprite(10, 5);
    // With the doll hidden, the pixels below can come only from the snapshot, whose corner is put
    // at the scene's origin.
    layer->setVisible(false);
    snapshot->setFlippedY(true);
    snapshot->setAnchorPoint({});
    scene()->addChild(snapshot);

    EXPECT_TRUE(snapshot->getTexture()->hasMipmaps());
    // The origin lies at 64 + 10 across and 5 up, so the cheek is at 94, 105. The hat would be at
    // 24, 5, but is not a saved bone.
    EXPECT_EQ(pixelAt({64 + 10 + 20, 5 + 100}), kRed);
    EXPECT_EQ(pixelAt({64 + 10 - 50, 5}), kBlack);
}

TEST_F(MakeUpLayerTest, CanvasesAreHandedOutByBoneName) {
    // The stale entry has to go: two names are saved and two entries are expected.
    MakeUpLayer::SpriteMap sprites{{"stale", nullptr}};
    layer->saveMakeUpInMap(sprites, true);

    ASSERT_EQ(sprites.size(), 2U);
    EXPECT_EQ(sprites.at("cheek")->getContentSize(), Size(20, 20));
    // A missing bone still gets a sprite, only without a texture, so callers find every saved name
    // in the map.
    EXPECT_EQ(sprites.at("no_such_bone")->getTexture(), nullptr);
}

TEST_F(MakeUpLayerTest, TheSpotlightDimsAllButOneBone) {
    const Vec2 cheek = kDollAt + Vec2(20, 100);

    layer->showBoneTips("hat_1");
    EXPECT_EQ(leftOfHat(), kWhite);
    EXPECT_TRUE(isNear(rightOfHat(), {135, 135, 135}));
    layer->hideBoneTips();
    EXPECT_EQ(rightOfHat(), kWhite);

    layer->showBoneTips("cheek");
    EXPECT_EQ(pixelAt(cheek), kRed);
    EXPECT_TRUE(isNear(leftOfHat(), {135, 135, 135}));
}

}  // namespace
