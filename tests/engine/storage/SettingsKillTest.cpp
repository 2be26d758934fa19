#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace engine;

namespace {

// Counts up for ever, under two keys that must always agree, and reports each save on the pipe.
[[noreturn]] void saveUntilKilled(Settings& saved, int pipe) {
    for (int count = saved.getInt("first") + 1;; ++count) {
        saved.setInt("first", count);
        saved.setInt("last", count);
        if (!saved.flush() || write(pipe, &count, sizeof count) < 0) {
            _exit(EXIT_FAILURE);
        }
    }
}

// Gives the last count that the killed process knew to be saved.
int killWhileSaving(Settings& saved, int afterMicroseconds) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        saveUntilKilled(saved, ends[1]);
    }
    close(ends[1]);
    int reported = 0;
    EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
    usleep(afterMicroseconds);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof reported) > 0) {
    }
    close(ends[0]);
    return reported;
}

TEST(SettingsKillTest, BeingKilledWhileSavingLosesAndDamagesNothing) {
    const ScratchFolder home;
    const std::string path = home.path() + "/settings.json";
    const std::string ballast(50'000, 'x');
    Settings saved;
    saved.open(path);
    saved.setString("in between", ballast);
    Random chance;
    for (int round = 0; round < 200; ++round) {
        const int reported = killWhileSaving(saved, chance.below(3000));
        saved.open(path);
        // The draft of the killed save, if there was one, has gone too.
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
        ASSERT_GE(saved.getInt("first"), reported);
        ASSERT_EQ(saved.getInt("last"), saved.getInt("first"));
        ASSERT_EQ(saved.getString("in between"), ballast);
    }
}

}  // namespace
