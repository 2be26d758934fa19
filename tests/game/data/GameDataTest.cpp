/*
 * Checks how each model's choice of clothes is stored and how it is put on bone models and
 * skeletons by swapping pictures. A category's pictures lie in a folder of its own, either one for
 * each part, as in 1_1 and 1_2, or a single one such as 3. The fixture writes small pictures of
 * known widths and a skeleton with a region slot and a mesh slot, so that a swap can be seen from
 * widths, alpha and texture coordinates.
 */
#include "Classes/depends/component/data/GameData.h"

#include "Classes/depends/ZolvexLibrary/bonix/BonixUtils.h"
#include "engine/animation/BoneModel.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Each picture has a width of its own, to be known by.
class GameDataTest : public EngineFixture {
protected:
    GameDataTest() {
        writePicture("page.png", 400, 200);
        writePicture("dress/hair/1_1.png", 11, 8);
        writePicture("dress/hair/1_2.png", 200, 100);
        // Stands beside 1_1 and 1_2 to show that the pictures for separate parts come before a
        // single one: hair 1 gives width 11, not 10.
        writePicture("dress/hair/1.png", 10, 8);
        writePicture("dress/hair/3.png", 30, 8);
        writeFile("girl.atlas",
                  R"({"pages": [{"picture": "page.png", "regions": {"r": [40, 20, 100, 50]}}]})");
        writeFile("girl.json", R"({
            "bones": [{"name": "root", "pivot": [0, 0]}],
            "slots": [{"name": "hair_1", "bone": "root", "shows": "a"},
                      {"name": "hair_2", "bone": "root", "shows": "a"}],
            "skins": {"default": {
                "hair_1": {"a": {"kind": "region", "picture": "r", "at": [0, 0]}},
                "hair_2": {"a": {"kind": "mesh", "picture": "r", "triangles": [0, 1, 2],
                                 "vertices": [[0, 9], [9, 9], [9, 0]],
                                 "uvs": [[0, 0], [1, 0], [1, 1]]}}}},
            "animations": []})");
    }

    Skeleton* addGirl() { return add<Skeleton>("girl.json", "girl.atlas"); }
    static Attachment& shownIn(Skeleton* girl, const char* slot) {
        return *girl->findSlot(slot)->getAttachment();
    }
    static std::string folderOf(const std::string& /*category*/) { return "dress"; }

    GameData& data = *GameData::getInstance();
};

TEST_F(GameDataTest, EachModelKeepsHerOwnChoicesAndDefaults) {
    // The empty header ends the list of types, so shoes are not read, and the x in the second row
    // counts as 0.
    writeFile("clothes.csv", "modelId,hair,dress,,shoes\r1,3,-1,,7\r2,4,x,,8\r");
    data.initConfig("missing.csv");
    EXPECT_EQ(countLogged("csv file has some problems."), 1);
    EXPECT_EQ(data.getIndexByType("hair"), 0);

    data.initConfig("clothes.csv");
    EXPECT_EQ(data.getTypeNames(), (std::vector<std::string>{"hair", "dress"}));
    // This goes to model 1, which is current until setModeId. Model 2 keeps the 4 from its own
    // row, and the 9 is found again on return until the reset brings back 3.
    data.insertIndexData("hair", 9);
    data.setModeId(2);
    EXPECT_EQ(data.getCurModelIndexMap(), (GameData::IndexMap{{"dress", 0}, {"hair", 4}}));
    data.setModeId(1);
    EXPECT_EQ(data.getIndexByType("hair"), 9);
    data.resetModelIndex(1);
    EXPECT_EQ(data.getCurModelIndexMap(), (GameData::IndexMap{{"dress", -1}, {"hair", 3}}));
}

TEST_F(GameDataTest, ABoneWithoutAPictureIsHiddenOnlyOnRequest) {
    writeFile("doll.json", R"({"name": "doll", "bones": [
        {"name": "hair_1", "displays": ["page.png"]}, {"name": "hair_2", "displays": ["page.png"]},
        {"name": "hair_4", "displays": ["page.png"]}]})");
    ASSERT_TRUE(boneModelFiles().add("doll.json"));
    auto* doll = add<BoneModel>("doll");
    const auto widthsAfter = [&](long index, bool hide) {
        data.changeClothes(doll, "hair", index, folderOf, hide);
        std::vector<int> widths;
        for (const Bone* bone : doll->getBones()) {
            // A bone with nothing to show counts as 0, which no picture here has as its width.
            widths.push_back(bone->getPicture() ? bone->getPicture()->getTexture()->getWidth() : 0);
        }
        return widths;
    };
    EXPECT_EQ(widthsAfter(1, true), (std::vector{11, 200, 400}));
    // Hair 3 has one picture, for the first bone. The second keeps its 200 from before unless
    // hiding is asked for, as in the next line. The bone hair_4 keeps its 400 throughout.
    EXPECT_EQ(widthsAfter(3, false), (std::vector{30, 200, 400}));
    EXPECT_EQ(widthsAfter(3, true), (std::vector{30, 0, 400}));
    EXPECT_EQ(widthsAfter(-1, true), (std::vector{0, 0, 400}));
    EXPECT_EQ(widthsAfter(1, false), (std::vector{11, 200, 400}));
}

TEST_F(GameDataTest, ARegionStretchesItsNewPictureAndAMeshKeepsItsScale) {
    Skeleton* girl = addGirl();
    data.insertIndexData("hair", 3);
    data.changedByIndexData(girl, folderOf);
    EXPECT_EQ(girl->findSlot("hair_2")->getAlpha(), 0);

    // The second pass starts from coordinates that are already changed and has to give the same
    // result, so the scaling may not build up.
    for (int twice = 0; twice < 2; ++twice) {
        data.changeClothesWithBonix(girl, "hair", 1, folderOf, true);
        EXPECT_EQ(girl->findSlot("hair_2")->getAlpha(), 1);
        EXPECT_EQ(shownIn(girl, "hair_1").uvs, (std::vector<Vec2>{{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
        EXPECT_TRUE(isNear(shownIn(girl, "hair_2").uvs[0], {0, 0}));
        // The region is 100 by 50 and the new picture 200 by 100, so the region's far corner (1,
        // 1) comes to 100/200 and 50/100. The mesh shows its picture at the old size in pixels
        // instead of stretching it.
        EXPECT_TRUE(isNear(shownIn(girl, "hair_2").uvs[2], {0.5F, 0.5F}));
    }
}

TEST_F(GameDataTest, APictureLivesAsLongAsSomeModelShowsIt) {
    Skeleton* first = addGirl();
    Skeleton* second = addGirl();
    BonixUtils::changeDisplay(first, "hair_1", "dress/hair/3.png");
    // A weak reference, so that the test itself does not keep the picture alive.
    const Weak picture(shownIn(first, "hair_1").texture);
    // Both skeletons come from the same files, so a change on the second must not release what the
    // first still shows. The frame run after it gives an unused picture time to go.
    data.changeClothesWithBonix(second, "hair", 1, folderOf, true);
    step();
    ASSERT_NE(picture.get(), nullptr);
    EXPECT_EQ(picture->getWidth(), 30);

    data.changeClothesWithBonix(first, "hair", 1, folderOf, true);
    step();
    EXPECT_EQ(picture.get(), nullptr);
}

TEST_F(GameDataTest, SharingPaysAgainAfterThirtySeconds) {
    data.shareRewardReady = false;
    data.delayResetShareStatus();
    run(29.9F);
    EXPECT_FALSE(data.shareRewardReady);
    run(0.2F);
    EXPECT_TRUE(data.shareRewardReady);
}

}  // namespace
