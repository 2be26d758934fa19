/*
 * Checks that settings keep their values and types across restarts, and that trouble on disk costs
 * neither the old file nor the new values. The tests set values, flush or restart, and then look
 * at both the getters and the files in the home folder. A restart reads the settings file afresh,
 * which is why damaged files and drafts are put in place just before it.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FullDisk.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

using namespace engine;

namespace {

class SettingsTest : public EngineFixture {
protected:
    const std::string path = files().getHomeFolder() + "settings.json";
};

TEST_F(SettingsTest, ValuesSurviveARestartAndKeepTheirType) {
    settings().setBool("flag", true);
    settings().setInt("coins", -12);
    settings().setFloat("volume", 1);
    settings().setString("text", "生日 \"14\"\n");
    restart();
    EXPECT_TRUE(settings().getBool("flag"));
    EXPECT_EQ(settings().getInt("coins"), -12);
    EXPECT_EQ(settings().getFloat("volume"), 1);
    EXPECT_EQ(settings().getString("text"), "生日 \"14\"\n");

    // A value of another type counts as absent and gives the default. The volume was set to a
    // whole 1, yet it must come back as a float, not an integer.
    EXPECT_EQ(settings().getInt("flag", 7), 7);
    EXPECT_EQ(settings().getInt("volume", 7), 7);
    EXPECT_FALSE(settings().getBool("coins", false));
    EXPECT_EQ(settings().getString("coins", "none"), "none");
}

TEST_F(SettingsTest, NumbersOutOfRangeReadAsTheDefault) {
    writeFile("home/settings.json",
              R"({"big": 4294967297, "vast": 18446744073709551615, "far": 1e300})");
    restart();
    // Cut to 32 bits, 4294967297 would read as 1 and 18446744073709551615 as -1; 1e300 is beyond
    // the range of a float.
    EXPECT_EQ(settings().getInt("big", 7), 7);
    EXPECT_EQ(settings().getInt("vast", 7), 7);
    EXPECT_EQ(settings().getFloat("far", 7), 7);
}

TEST_F(SettingsTest, OnlyAFlushWithAChangeWrites) {
    settings().setInt("coins", 5);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(settings().flush());
    // With the file deleted, a second write would show by bringing it back. Setting 5 over 5 is no
    // change, so the flush succeeds without writing.
    EXPECT_TRUE(std::filesystem::remove(path));
    settings().setInt("coins", 5);
    EXPECT_TRUE(settings().flush());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    settings().setInt("coins", 5);
    settings().flush();
    const auto old = readFile(path);
    settings().setInt("coins", 6);
    {
        // Writes fail only while this object lives, so the scope must close before the restart.
        const FullDisk full;
        EXPECT_FALSE(settings().flush());
    }
    EXPECT_EQ(countLogged("cannot write"), 1);
    EXPECT_EQ(readFile(path), old);
    // No flush is called after the failure: the 6 is still waiting to be saved, and the restart
    // writes it.
    restart();
    EXPECT_EQ(settings().getInt("coins"), 6);
}

TEST_F(SettingsTest, AStartRemovesTheDraftsOfEndedProcessesAndNothingElse) {
    // Stays alive through the restart, so that a draft bearing its id counts as still in use.
    const ChildProcess running([] { pause(); });
    const pid_t ended = endedProcessId();
    const auto inHome = [this](const std::string& name) { return folder() + "home/" + name; };
    const std::string abandoned = fmt::format("settings.json.{}.part", ended);
    writeFile("home/" + abandoned, R"({"coins": 5})");
    // Each name misses the pattern of an abandoned draft in one way: a living process, another
    // file's name, something after the ending, or an id that is missing, doubled, zero, signed,
    // padded with a zero or too large.
    const std::string kept[] = {
        fmt::format("settings.json.{}.part", running.id()),
        "settings.json.unreadable",
        fmt::format("photo.png.{}.part", ended),
        fmt::format("xsettings.json.{}.part", ended),
        fmt::format("settings.json.{}.part.old", ended),
        fmt::format("settings.json.{}.{}.part", ended, ended),
        fmt::format("settings.json.0{}.part", ended),
        fmt::format("settings.json.+{}.part", ended),
        "settings.json.0.part",
        "settings.json.-1.part",
        "settings.json.99999999999999999999.part",
        "settings.json..part",
        "settings.json.part",
    };
    for (const std::string& name : kept) {
        writeFile("home/" + name, "{}");
    }
    const std::string folderLikeADraft = fmt::format("settings.json.{}.part", endedProcessId());
    std::filesystem::create_directory(inHome(folderLikeADraft));

    restart();
    EXPECT_FALSE(std::filesystem::exists(inHome(abandoned)));
    // The draft held 5; getting the default shows that it was removed and not taken over as the
    // settings.
    EXPECT_EQ(settings().getInt("coins", 7), 7);
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(inHome(name))) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(inHome(folderLikeADraft)));
}

TEST_F(SettingsTest, EveryUnreadableFileIsSetAside) {
    // The first text is cut short; the second is valid JSON but not an object. The flush in each
    // round puts a good file in place, and the second damaged one gets a numbered name so as not
    // to overwrite the first.
    for (const char* damaged : {R"({"coins": 5)", "[1, 2]"}) {
        writeFile("home/settings.json", damaged);
        restart();
        EXPECT_EQ(settings().getInt("coins", 7), 7);
        settings().setInt("coins", 1);
        EXPECT_TRUE(settings().flush());
    }
    EXPECT_EQ(readFile(path + ".unreadable"), R"({"coins": 5)");
    EXPECT_EQ(readFile(path + ".unreadable-2"), "[1, 2]");
}

}  // namespace
