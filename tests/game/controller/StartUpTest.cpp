/*
 * Starts the whole game on its built assets while chosen tables are missing or broken, and checks
 * that it still reaches the home screen with everything free. launchWith lays out a folder of
 * links to the built assets, puts the given tables in it and launches the game from there. The
 * parameterized test then runs the game until the play button appears and asks the item and
 * clothes data for their answers.
 */
#include "Classes/PartyDayApp.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/unlock/IRCManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedHost.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

namespace fs = std::filesystem;
using engine::Node;
using namespace std::string_literals;

namespace {

constexpr const char* kClothes = "configs/DefaultClothes.csv";
constexpr const char* kItems = "configs/Zolvex0001_IRC.csv";

// Starts the game on the built assets, with the tables given in place of theirs.
class StartUpTest : public EngineFixture {
protected:
    using Tables = std::map<std::string, std::optional<std::string>>;

    void launchWith(const Tables& tables) {
        const fs::path built = ScriptedHost::builtAssets();
        for (auto entry = fs::recursive_directory_iterator(built); entry != fs::end(entry);
             ++entry) {
            const std::string relative = fs::relative(entry->path(), built).string();
            const auto holdsATable = [&](const auto& table) {
                return table.first == relative || table.first.starts_with(relative + '/');
            };
            if (std::ranges::none_of(tables, holdsATable)) {
                fs::create_symlink(entry->path(), folder() + relative);
                // The link already brings in everything below it. Going on would try to create
                // links inside it, and so in the built folder itself, where those names are taken.
                entry.disable_recursion_pending();
            } else if (entry->is_directory()) {
                fs::create_directory(folder() + relative);
            }
        }
        for (const auto& [path, bytes] : tables) {
            // The walk has left out each given table, so one without bytes is simply absent from
            // the folder.
            if (bytes) {
                writeFile(path, *bytes);
            }
        }
        // Static, because the game goes on using it after this method returns.
        static PartyDayApp app;
        host.registerServices();
        host.setStorageFolder(folder());
        // A failed assertion leaves this method but not the test that called it, which is why the
        // test asserts reachesHome itself.
        ASSERT_TRUE(running().launch(app));
    }

    bool reachesHome() {
        return runUntil([this] { return scene()->findByName<Node>("btn_play") != nullptr; }, 10);
    }

    ScriptedHost& host = ScriptedHost::get();
};

// What the two tables hold; no bytes at all means no file.
struct BrokenTables {
    const char* name;
    std::optional<std::string> clothes;
    std::optional<std::string> items;
};

// GoogleTest calls this to describe a parameter, and the name keeps raw bytes out of its output.
void PrintTo(const BrokenTables& tables, std::ostream* out) {
    *out << tables.name;
}

class BrokenTablesTest : public StartUpTest, public testing::WithParamInterface<BrokenTables> {};

// Every item is then free and worth nothing, and nobody wears anything in particular.
TEST_P(BrokenTablesTest, LeaveTheGameToStartWithEverythingFree) {
    launchWith({{kClothes, GetParam().clothes}, {kItems, GetParam().items}});
    ASSERT_TRUE(reachesHome());
    IRCManager* ledger = IRCManager::getInstance();
    for (const char* sort : {"eye", "", ","}) {
        EXPECT_EQ(ledger->isFree(sort, 1), IRCManager::Type::Free) << sort;
        EXPECT_EQ(ledger->getVGC(sort, 1), 0) << sort;
    }
    EXPECT_EQ(GameData::getInstance()->getIndexByType("dress"), 0);
    // The missing clothes table is the one that is logged; a table that is there but holds
    // nonsense passes without this line.
    EXPECT_EQ(countLogged("csv file has some problems."), GetParam().clothes ? 0 : 1);
}

// The s suffix on the junk keeps its zero byte, at which a plain literal would end when turned
// into a string.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTablesTest,
    testing::Values(BrokenTables{"Missing", std::nullopt, std::nullopt},
                    // With bare line feeds, a table is one row: a header with nothing under it.
                    BrokenTables{"WithoutCarriageReturns", "modelId,dress\n1,2\n",
                                 "id,mode,sort,type,coin\n20101,2,eye,1,-5\n"},
                    BrokenTables{"Junk", "\"\xFF\x00\r,,\r\x01\"\r\n"s,
                                 "\"\xFF\x00\r,1,\r\x01\"\r\n"s}),
    [](const testing::TestParamInfo<BrokenTables>& tables) { return tables.param.name; });

}  // namespace
