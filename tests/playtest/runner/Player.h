// Carries out the lines of a script on a game.
#pragma once

#include "tests/playtest/runner/Monkey.h"
#include "tests/playtest/runner/PlayedGame.h"
#include "tests/playtest/runner/Script.h"
#include "tests/support/FullDisk.h"

#include <optional>
#include <span>

namespace playtest {

class Player {
public:
    // Screenshots go into `shotFolder`.
    Player(PlayedGame& game, std::uint64_t seed, std::string shotFolder)
        : game_(game), monkey_(game, seed), shotFolder_(std::move(shotFolder)) {}

    // Throws a Failure that names the line, or at the end one for any complaint in the log.
    void play(std::span<const Line> lines);

private:
    void perform(Words words);

    // Setting the stage
    void set(Words& words);
    void host(Words& words);
    void clock(Words& words);
    void allow(Words& words);
    void disk(Words& words);

    // Playing
    void wait(Words& words);
    void tap(Words& words);
    void drag(Words& words);
    void down(Words& words);
    void move(Words& words);
    void up(Words& words);
    void back(Words& words);
    void background(Words& words);
    void foreground(Words& words);
    void enter(Words& words);
    void monkey(Words& words);
    void findMap(Words& words);

    // Looking
    void expect(Words& words);
    void until(Words& words);
    void forget(Words& words);
    void steady(Words& words);
    void shot(Words& words);
    void tree(Words& words);
    void stats(Words& words);
    engine::EngineStats measure();

    PlayedGame& game_;
    Monkey monkey_;
    std::string shotFolder_;
    std::optional<FullDisk> fullDisk_;
    std::optional<engine::EngineStats> steadyStats_;
};

}  // namespace playtest
