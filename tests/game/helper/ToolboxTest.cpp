/*
 * Checks a set of small helpers that do not depend on one another: text splitting, collision,
 * image colours, weighted choice, and files and paths. Most tests run a table of inputs with their
 * expected results, with the edge cases beside the plain ones. Only the tests that touch the disk
 * use the engine fixture, for its temporary folder.
 */
#include "Classes/component/helper/Collision.h"
#include "Classes/component/helper/FileUtility.h"
#include "Classes/component/helper/ImageColorHelper.h"
#include "Classes/component/helper/KRHelper.h"
#include "Classes/component/helper/StringHelper.h"
#include "Classes/component/helper/Weight.h"
#include "tests/support/EngineFixture.h"

#include <sys/stat.h>

#include <climits>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

koraFramework::Polygon square(float left, float bottom, float side) {
    return koraFramework::Polygon({{left, bottom},
                                   {left + side, bottom},
                                   {left + side, bottom + side},
                                   {left, bottom + side}});
}

TEST(StringHelperTest, AListIsAppendedOnlyWhenItIsWellFormed) {
    using Texts = StringHelper::Texts;
    // The list starts with "old", so each row also shows that earlier entries survive. Empty parts
    // and spaces are kept; reversed, nested or absent braces add nothing.
    const std::pair<const char*, Texts> cells[] = {{"x{a,, b}y", {"old", "a", "", " b"}},
                                                   {"{a}", {"old", "a"}},
                                                   {"{}", {"old"}},
                                                   {"", {"old"}},
                                                   {"}a,b{", {"old"}},
                                                   {"{a,{b}}", {"old"}},
                                                   {"a,b", {"old"}}};
    for (const auto& [cell, expected] : cells) {
        Texts items{"old"};
        // More than one expected entry means that something was appended, which is also when the
        // call returns true.
        EXPECT_EQ(StringHelper::splitWithForm(cell, &items), expected.size() > 1) << cell;
        EXPECT_EQ(items, expected) << cell;
    }
    // A separator at the very end yields one last empty part.
    EXPECT_EQ(KRHelper::split("a--b--", "--"), (Texts{"a", "b", ""}));
    EXPECT_EQ(KRHelper::splitEdges("dress/hair/12.png", "/", "."), "12");
    // Without the opening edge there is nothing to cut out, so the result is empty and not the
    // whole name.
    EXPECT_EQ(KRHelper::splitEdges("12.png", "/", "."), "");
    EXPECT_EQ(StringHelper::toInt("-12 coins"), -12);
    // A number too large for an int stops at the limit and does not wrap round.
    EXPECT_EQ(StringHelper::toInt("99999999999999999999"), INT_MAX);
}

TEST(CollisionTest, EdgesAndCorners) {
    EXPECT_TRUE(polygonCollision(square(0, 0, 1), square(1, 0, 1)));
    EXPECT_FALSE(polygonCollision(square(0, 0, 1), square(2, 0, 1)));
    // The last is within the square's reach along both axes, but not at its corner.
    for (const auto& [circle, hits] : {std::pair{Circle{{14, 5}, 5}, true},
                                       {{{16, 5}, 5}, false},
                                       {{{13, 13}, 5}, true},
                                       {{{14, 14}, 5}, false}}) {
        // Beside the edge the gaps are 4 and 6 against a radius of 5. At the corner, 3 and 3 give
        // a distance of 4.24, a hit, while 4 and 4 give 5.66, a miss.
        EXPECT_EQ(polygonCircleCollision(square(0, 0, 10), circle), hits) << circle.center;
        // The same square given as a rectangle has to agree with the polygon in every case.
        EXPECT_EQ(rectangleCircleCollision({0, 10, 10, 0}, circle), hits) << circle.center;
    }
    // The lower edge belongs to the polygon and the upper one does not.
    EXPECT_TRUE(ptInPolygon({5, 0}, square(0, 0, 10)));
    EXPECT_FALSE(ptInPolygon({5, 10}, square(0, 0, 10)));
    EXPECT_FALSE(ptInPolygon({-1, 5}, square(0, 0, 10)));
}

TEST(ImageColorHelperTest, TurnsGreysAndBrightens) {
    // Taking all saturation from 200, 100, 100 leaves the midpoint of its extremes, 150. Full
    // saturation spreads 150, 100, 100 about its midpoint 125, to 250 and 0. A grey stays grey
    // whatever the hue and saturation. At alpha 128 full brightness gives 128 and not 255, as the
    // colour channels are premultiplied.
    const struct {
        Color before;
        int hue, saturation, brightness;
        Color after;
    } cases[] = {
        {{255, 0, 0}, 120, 0, 0, {0, 255, 0}},
        {{255, 0, 0}, -120, 0, 0, {0, 0, 255}},
        {{255, 0, 0}, 30, 0, 0, {255, 127, 0}},
        {{200, 100, 100}, 0, -100, 0, {150, 150, 150}},
        {{150, 100, 100}, 0, 100, 0, {250, 0, 0}},
        {{100, 100, 100}, 90, 50, -50, {51, 51, 51}},
        {{100, 0, 0, 128}, 0, 0, 100, {128, 128, 128, 128}},
        {kBlack, 90, 50, 100, kBlack},
    };
    for (const auto& [before, hue, saturation, brightness, after] : cases) {
        Image image(1, 1);
        image.at(0, 0) = before;
        ImageColorHelper::imageWithHSB(&image, hue, saturation, brightness);
        EXPECT_EQ(ImageColorHelper::readImageRGBA(&image, {0, 0}), after) << before;
    }
}

TEST(WeightTest, ChoosesInProportion) {
    std::array<int, 3> chosen{};
    for (int draw = 0; draw < 4000; ++draw) {
        ++chosen.at(Weight::GetWeightIndex({1, 0, 3}));
    }
    // The weights add up to 4, so the first should get a quarter of 4000 draws. The standard
    // deviation is about 27, which makes 120 wide enough for chance.
    EXPECT_NEAR(chosen[0], 1000, 120);
    EXPECT_EQ(chosen[1], 0);
    // With no weights, or none above zero, there is nothing to choose and the index is -1.
    EXPECT_EQ(Weight::GetWeightIndex({}), -1);
    EXPECT_EQ(Weight::GetWeightIndex({0, 0}), -1);
}

class FileUtilityTest : public EngineFixture {};

TEST_F(FileUtilityTest, FoldersHonourTheMaskAndAreNeverWorldWritable) {
    // The mask is taken from 0775, so 0077 leaves 0700, and a mask of 0 still gives others no
    // right to write.
    for (const auto& [mask, mode] : {std::pair{0077, 0700}, {0, 0775}}) {
        const std::string path = folder() + std::to_string(mask);
        const mode_t before = umask(mask);
        EXPECT_TRUE(FileUtility::createDirectory(path));
        // The mask belongs to the whole process, so it is put back before anything else is
        // created.
        umask(before);
        // A folder that is already there counts as success; a plain file in its place, or a
        // missing parent, does not.
        EXPECT_TRUE(FileUtility::createDirectory(path));
        EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(mode));
    }
    EXPECT_FALSE(FileUtility::createDirectory(writeFile("file", "")));
    EXPECT_FALSE(FileUtility::createDirectory(folder() + "no/parent"));
}

TEST_F(FileUtilityTest, EmptyingAFolderFollowsNoLink) {
    writeFile("junk/a", "");
    writeFile("junk/deep/deeper/b", "");
    const std::string precious = writeFile("kept/c", "");
    fs::create_directory_symlink(folder() + "kept", folder() + "junk/link");
    FileUtility::removeDir(folder() + "junk");
    EXPECT_TRUE(FileUtility::isFileExist(precious));
    // The iterator throws if the folder is gone, so junk itself has to remain, with a single entry
    // in it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder() + "junk"), {}), 1);
}

TEST(FilePathsTest, AreJoinedAndCut) {
    EXPECT_EQ(FileUtility::getFilePath("a/", "b"), "a/b");
    EXPECT_EQ(FileUtility::getFilePath("a", "b"), "a/b");
    // The last part is cut off only after a slash and when it looks like a file: "a/b" stays
    // whole.
    for (const auto& [path, folder] :
         {std::pair{"a/b/c.png", "a/b"}, {"a/b", "a/b"}, {"abc", "abc"}, {"", ""}}) {
        EXPECT_EQ(FileUtility::getFileDirectory(path), folder);
    }
}

}  // namespace
