// Plays as a small child does: at random, in a hurry, with too many fingers.
#pragma once

#include "engine/base/Random.h"
#include "tests/playtest/runner/PlayedGame.h"

#include <map>

namespace playtest {

class Monkey {
public:
    // It has a generator of its own, because the game reseeds the engine's.
    Monkey(PlayedGame& game, std::uint64_t seed) : game_(game), chance_(seed) {}

    // Fails if the balance ever drops below zero. Prints how many events fell on each screen and on
    // each pop-up (an event over a pop-up counts for the screen below it too).
    void play(int events);
    // Makes for the map as a grown-up would, by the buttons in sight and the back key.
    bool findMap();

private:
    void doSomething();
    void pause();

    void tapSomething();
    void tapAnywhere();
    void doubleTap();
    void stroke();
    void swipe();
    void twoFingers();
    void interruptedStroke();
    void pressBack();
    void lookAway();
    void changeHostAnswer();
    void changeClock();

    engine::Vec2 anywhere();
    engine::Vec2 something();
    bool oneIn(int count) { return chance_.below(count) == 0; }
    template <class Choices>
    auto anyOf(const Choices& choices) {
        return choices[chance_.below(static_cast<int>(std::size(choices)))];
    }

    PlayedGame& game_;
    engine::Random chance_;
};

}  // namespace playtest
