// The tool tables are data, and the areas have to get by with whatever is in them.
#include "Classes/scene/MakeUpScene.h"
#include "Classes/scene/SpaScene.h"
#include "engine/storage/Files.h"
#include "tests/support/GameFixture.h"

#include <sstream>

using namespace engine;

namespace {

class MissingToolsTest : public GameFixture {
protected:
    MissingToolsTest() {
        // The test's own folder comes first and the built assets stand behind it, so a table
        // written here replaces the built one while everything else is still found.
        files().setAssetRoot(folder());
        files().addSearchPath(ScriptedHost::builtAssets());
    }

    // Copies the header and the first rows of a built table. Row 0 is the header, so a count of 0
    // keeps the header alone, and a count beyond the end keeps the whole table. The table must
    // exist among the built assets.
    void keepRows(const std::string& table, int count) {
        std::istringstream whole(*readFile(ScriptedHost::builtAssets() + "/" + table));
        std::string kept;
        std::string line;
        for (int row = 0; row <= count && std::getline(whole, line); ++row) {
            kept += line + "\n";
        }
        writeFile(table, kept);
    }
    void enter(Scene* area) {
        director().replaceScene(area);
        run(2);
    }
};

TEST_F(MissingToolsTest, TheSpaCanBeFinishedWithoutAnyToolOrWithShampooAlone) {
    for (const int rows : {0, 1}) {
        keepRows("configs/SpaConfig.csv", rows);
        enter(SpaScene::createScene());
        const auto* spa = find<SpaScene>("SpaScene");
        ASSERT_NE(spa, nullptr) << "the spa could not be built";
        const ToolPageControl* tray = spa->getTray();
        ASSERT_EQ(tray->getPageCount(), rows);
        // With no rows there is no tool to drag, and the spa has to be finished without one.
        if (const Tool* shampoo = tray->getTool(1, 1)) {
            // Its foam has no shower to be handed on to.
            drag(shampoo->getWorldBoundingBox().center(), {320, 800}, 30);
        }
        tapOn("btn_next");
        EXPECT_TRUE(isShown("ModuleSettlementLayer")) << rows;
        // An empty scene takes the place of this spa, so the next round cannot find the old one.
        enter(create<Scene>());
    }
}

TEST_F(MissingToolsTest, MakeUpOpensWithoutTheBrowPencilOrAToolToPointAt) {
    keepRows("configs/MakeUpConfig.csv", 0);
    enter(MakeUpScene::createScene());

    const auto* makeUp = find<MakeUpScene>("MakeUpScene");
    ASSERT_NE(makeUp, nullptr) << "the make-up area could not be built";
    ASSERT_EQ(makeUp->getTray()->getPageCount(), 0);
    // The prompt points at a tool, so without tools it must stay away.
    EXPECT_FALSE(isShown("prompt"));
}

}  // namespace
