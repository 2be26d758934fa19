/*
 * Tests the clothes and make-up calls of the dress layer on a bone model, with and without one
 * set. A small subclass fills in the grid and model hooks so that the layer can live without its
 * layout file. The model is handed over through setBoneModel, and the tests then read the bones'
 * pictures and displays directly.
 */
#include "Classes/depends/module/dressup/DressLayer.h"

#include "engine/render/TextureCache.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// No screen of the game gives the layer a bone model, so this one borrows the make-up table's.
class BoneDresser : public DressLayer {
public:
    BoneDresser() : DressLayer("dress") {}
    bool init() { return initWithNoFile(); }

    // Left empty, so there is no model until a test calls setBoneModel. The first test depends on
    // that.
    void initModel() override {}
    void replaceModel() override {}
    void initGridAndAdapter() override { createTable(0); }
    void showGrid() override { openTable(); }
    void hideGrid() override { closeTable(); }
    // Goes in front of the category and number, so necklace 2 is loaded from
    // content/makeup/necklace/2.png.
    std::string getDressRootPath() const override { return "content/makeup"; }
    using DressLayer::setBoneModel;
};

class DressLayerTest : public GameFixture {};

// None of the three change calls has a model to work on. Each logs one line and returns, which
// gives two of one message and one of the other.
TEST_F(DressLayerTest, WithoutALayoutOrAModelItOnlyLogs) {
    auto* layer = add<BoneDresser>();
    layer->showGrid();
    layer->hideGrid();
    layer->changeClothes("necklace", 1, true);
    layer->changeClothesWithBonix("necklace", 1, true);
    layer->changeMakeUps({}, 1);
    EXPECT_EQ(countLogged("没有初始化dress界面的模特"), 2);
    EXPECT_EQ(countLogged("dress model 未初始化"), 1);
    EXPECT_EQ(DressLayer::getScaleSprite("missing.png", 1), nullptr);
}

TEST_F(DressLayerTest, DressesAndPaintsABoneModel) {
    ASSERT_TRUE(boneModelFiles().add("animation/makeup/make up.ExportJson"));
    auto* model = add<BoneModel>("make up");
    auto* layer = add<BoneDresser>();
    layer->setBoneModel(model);

    layer->changeClothes("necklace", 2, true);
    ASSERT_NE(model->getBone("necklace_1")->getPicture(), nullptr);
    EXPECT_EQ(model->getBone("necklace_1")->getPicture()->getTexture(),
              textureCache().load("content/makeup/necklace/2.png"));

    // Half of 41 by 20 is 20.5 by 10, and the fraction is dropped.
    Sprite* paint = DressLayer::getScaleSkin(writePicture("paint.png", 41, 20), 0.5F);
    EXPECT_EQ(paint->getContentSize(), Size(20, 10));
    // The entry for a bone that the model lacks has to be passed over without harm to the other.
    layer->changeMakeUps({{"lip_1", paint}, {"no_such_bone", create<Sprite>()}}, 0.25F);
    const Bone* lips = model->getBone("lip_1");
    EXPECT_EQ(lips->getDisplay(), paint);
    EXPECT_EQ(paint->getScale(), 0.25F);
    // At scale 0.25 the paint sits at 1 - 0.25 = 0.75 of the bone's rest position.
    EXPECT_TRUE(isNear(paint->getPosition(), lips->getRestPose().position * 0.75F));
}

}  // namespace
