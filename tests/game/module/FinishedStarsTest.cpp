// Every play area records its stars when it is finished, whichever way its bar gets there.
#include "Classes/depends/component/data/GameData.h"
#include "Classes/scene/DecorateCake.h"
#include "Classes/scene/DressUpScene.h"
#include "Classes/scene/MakeUpScene.h"
#include "Classes/scene/PhotoScene.h"
#include "Classes/scene/SpaScene.h"
#include "tests/support/GameFixture.h"

using namespace engine;
using MType = GameData::MType;

namespace {

// One play area: its name labels the test, the function makes its scene, and the type is the key
// its stars are kept under.
struct Area {
    const char* name;
    Scene* (*createScene)();
    MType type;
};

// GoogleTest finds this by its name and prints the area's name in place of its raw bytes.
void PrintTo(const Area& area, std::ostream* out) {
    *out << area.name;
}

constexpr Area kAreas[] = {
    {"spa", &SpaScene::createScene, MType::Spa},
    {"makeup", &MakeUpScene::createScene, MType::MakeUp},
    {"dressup", &DressUpScene::createScene, MType::DressUp},
    {"cake", &DecorateCake::createScene, MType::Cake},
    {"photo", &PhotoScene::createScene, MType::Photo},
};

class FinishedStarsTest : public GameFixture, public testing::WithParamInterface<Area> {
protected:
    // Page by page, then through the preview where there is one, as a child would.
    bool finishByTheBar() {
        constexpr int kMostTaps = 20;
        // The limit ends the loop if the bar gets stuck, and the caller then fails on the result.
        for (int taps = 0; taps < kMostTaps && !isShown("ModuleSettlementLayer"); ++taps) {
            for (const char* button : {"btn_next", "btn_done", "btn_next_operation"}) {
                if (isShown(button)) {
                    tapOn(button);
                    // One tap can change the whole bar, so the buttons are looked up afresh after
                    // a second's wait.
                    break;
                }
            }
            run(1);
        }
        return isShown("ModuleSettlementLayer");
    }
};

TEST_P(FinishedStarsTest, AreFiveToTenForTheFinishedAreaAlone) {
    GameData& game = *GameData::getInstance();
    // Stars left from earlier play would otherwise pass for ones earned here.
    game.clearMFinishedStar();
    director().replaceScene(GetParam().createScene());
    run(1);
    // Opening an area must earn nothing; the stars belong to its finish.
    ASSERT_EQ(game.getMFinishedStar(GetParam().type), 0) << "before the finish";

    ASSERT_TRUE(finishByTheBar());
    const int stars = game.getMFinishedStar(GetParam().type);
    EXPECT_GE(stars, 5);
    EXPECT_LE(stars, 10);
    for (const Area& other : kAreas) {
        if (other.type != GetParam().type) {
            // Stars filed under a wrong type would show up here. The loop uses the same table as
            // the suite, so a new row is covered in both places.
            EXPECT_EQ(game.getMFinishedStar(other.type), 0) << other.name;
        }
    }
}

// Test names may hold only letters, digits and underscores, so the names in the table have to keep
// to that.
INSTANTIATE_TEST_SUITE_P(EveryArea, FinishedStarsTest, testing::ValuesIn(kAreas),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
