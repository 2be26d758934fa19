/*
 * Checks that the sweep for abandoned drafts stays quiet about ordinary absences, a missing folder
 * or a draft already gone, and logs just a folder that is there but cannot be listed.
 */
#include "engine/storage/Files.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

#include <fmt/core.h>

#include <filesystem>

using namespace engine;

namespace {

class DraftsTest : public EngineFixture {};

TEST_F(DraftsTest, AFolderThatCannotBeListedIsLoggedOnceAndAMissingOneIsNot) {
    const std::string notAFolder = writeFile("photos", "a file where the folder should be");
    removeAbandonedDraftsIn(notAFolder, [](std::string_view /*name*/) { return true; });
    removeAbandonedDraftsIn(folder() + "missing", [](std::string_view /*name*/) { return true; });
    EXPECT_EQ(countLogged("cannot look for abandoned drafts"), 1);
    EXPECT_EQ(countLogged(notAFolder, LogLevel::Warning), 1);
}

TEST_F(DraftsTest, ADraftThatAnotherCopyRemovedFirstIsNoFault) {
    // The name carries the id of an ended process, which marks the draft as abandoned.
    const std::string draft = writeFile(fmt::format("photos/1.png.{}.part", endedProcessId()), "");
    // Gone between the listing and the removal, as if another copy starting now had swept it.
    removeAbandonedDraftsIn(folder() + "photos", [&draft](std::string_view /*name*/) {
        // The result is true when the file was deleted here, so the filter accepts the name and
        // the sweep goes on to a file that no longer exists.
        return std::filesystem::remove(draft);
    });
    EXPECT_FALSE(std::filesystem::exists(draft));
    EXPECT_EQ(countLogged(draft), 0);
}

}  // namespace
