#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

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

// Both ends of a pipe, closed with it.
class Pipe {
public:
    Pipe() {
        if (::pipe(ends_.data()) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeEnd(kRead);
        closeEnd(kWrite);
    }

    int readEnd() const { return ends_[kRead]; }
    int writeEnd() const { return ends_[kWrite]; }
    void closeEnd(int end) {
        if (ends_[end] >= 0) {
            ::close(std::exchange(ends_[end], -1));
        }
    }

    static constexpr int kRead = 0;
    static constexpr int kWrite = 1;

private:
    std::array<int, 2> ends_{-1, -1};
};

// Gives the last count that the killed process knew to be saved.
int killWhileSaving(Settings& saved, int afterMicroseconds) {
    Pipe reports;
    ChildProcess saver([&] { saveUntilKilled(saved, reports.writeEnd()); });
    reports.closeEnd(Pipe::kWrite);
    int reported = 0;
    EXPECT_GT(read(reports.readEnd(), &reported, sizeof reported), 0);
    usleep(afterMicroseconds);
    saver.kill();
    while (read(reports.readEnd(), &reported, sizeof reported) > 0) {
    }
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
