// playtest: the game, played by a script. See docs/playtest.md.

#include "engine/base/Clock.h"
#include "tests/playtest/runner/Player.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

#include <fmt/core.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

using namespace playtest;

namespace {

constexpr const char* kUsage =
    "usage: playtest [--size WxH] [--home DIR] [--seed N] [--clock EPOCH] [--out DIR] SCRIPT";

struct Options {
    GameOptions game;
    std::string shotFolder = ".";
    std::string script;
};

void setOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--size") {
        // std::stoi stops at the first character that is not a digit, so "800x600" gives 800 here
        // and 600 from the text after the x.
        options.game.width = std::stoi(value);
        options.game.height = std::stoi(value.substr(value.find('x') + 1));
    } else if (name == "--home") {
        // The path is made absolute, so it keeps its meaning if the working directory changes
        // later.
        options.game.home = std::filesystem::absolute(value);
        std::filesystem::create_directories(value);
    } else if (name == "--seed") {
        options.game.seed = std::stoull(value);
    } else if (name == "--clock") {
        options.game.clock = std::stoll(value);
    } else if (name == "--out") {
        options.shotFolder = value;
    } else {
        throw Failure(kUsage);
    }
}

Options readOptions(const std::vector<std::string>& arguments) {
    // Options come as pairs with the script after them, so a valid count is odd. Zero counts as
    // even, which also keeps back() from being called on an empty list.
    if (arguments.size() % 2 == 0 || arguments.back().starts_with("--")) {
        throw Failure(kUsage);
    }
    Options options;
    options.script = arguments.back();
    // With five arguments the names are at 0 and 2 and the script at 4, where the loop stops.
    for (std::size_t name = 0; name + 1 < arguments.size(); name += 2) {
        setOption(options, arguments[name], arguments[name + 1]);
    }
    return options;
}

// One run of the app, from start to quit. `clock` is left at the time when it ended.
bool playRun(Options options, std::span<const Line> lines, std::int64_t& clock) {
    // The time carried over from the previous run replaces the one in this copy of the options.
    options.game.clock = clock;
    PlayedGame game(options.game);
    try {
        Player(game, options.game.seed, options.shotFolder).play(lines);
    } catch (const Failure& failure) {
        // The failure is caught while the game still exists, so the screenshot can show the screen
        // on which the script failed.
        fmt::print(stderr, "FAILED {}\n", failure.what());
        std::filesystem::create_directories(options.shotFolder);
        game.getEngine().screenshot().savePng(options.shotFolder + "/failure.png");
        return false;
    }
    // Read before the game is destroyed on return, and only after a run that succeeded.
    clock = engine::wallClock().seconds();
    return true;
}

// The wall clock, in memory that a run's own process shares with this one.
class SharedClock {
public:
    explicit SharedClock(std::int64_t start)
        : seconds_(mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (seconds_ == MAP_FAILED) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot share the clock with the run before a restart");
        }
        get() = start;
    }
    // A copy would unmap the same memory a second time.
    SharedClock(const SharedClock&) = delete;
    SharedClock& operator=(const SharedClock&) = delete;
    ~SharedClock() { munmap(seconds_, sizeof(std::int64_t)); }

    std::int64_t& get() { return *static_cast<std::int64_t*>(seconds_); }

private:
    void* seconds_;
};

// The game's singletons and the JVM last as long as their process, so a run that is followed by a
// restart is given a process of its own.
bool playRunApart(const Options& options, std::span<const Line> lines, std::int64_t& clock) {
    SharedClock shared(clock);
    // The child ends inside the lambda and never returns into the script loop. Its exit status
    // carries the verdict, and the shared memory carries the time.
    ChildProcess run(
        [&] { std::exit(playRun(options, lines, shared.get()) ? EXIT_SUCCESS : EXIT_FAILURE); });
    const int status = run.wait();
    // Has to be read before the shared memory is unmapped at the end of this function.
    clock = shared.get();
    if (status != 0) {
        fmt::print(stderr, "FAILED before a restart, with status {}\n", status);
    }
    return status == 0;
}

bool playScript(Options options) {
    const Script script = readScript(options.script);
    // Lives until the whole script is done, so what one run saves in this folder is there for the
    // run after a restart.
    const ScratchFolder freshHome;
    if (options.game.home.empty()) {
        options.game.home = freshHome.path();
    }
    std::int64_t clock = options.game.clock;
    const auto isRestart = [](const Line& line) { return line.words.isAt("restart"); };
    auto first = script.begin();
    for (auto restart = first; restart != script.end(); ++restart) {
        if (isRestart(*restart)) {
            if (!playRunApart(options, {first, restart}, clock)) {
                return false;
            }
            first = restart + 1;
        }
    }
    // Nothing follows the last stretch, so it can run in this process.
    return playRun(options, {first, script.end()}, clock);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return playScript(readOptions({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Also reached by the exceptions of std::stoi and its relatives when an option's value is
        // not a number.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
