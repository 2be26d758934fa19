// What `expect` and `until` can ask of the game.
#pragma once

#include "tests/playtest/runner/PlayedGame.h"
#include "tests/playtest/runner/Script.h"

namespace playtest {

struct Verdict {
    bool holds;
    // What was there instead, for the report.
    std::string found{};
};

// Reads a condition to the end of the line, and tries it on the game as it is now.
Verdict judge(Words words, PlayedGame& game);

}  // namespace playtest
