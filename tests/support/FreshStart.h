// Each test starts as the first of a new process would, whatever its fixture, or with none: the
// main of every unit test program (TestMain.cpp) installs this listener, which forgets what the
// engine keeps from one test to the next before the test's fixture is made. A program adds what
// lives beyond the engine, such as a game's singletons, once and before any test:
//
//     const bool added = (FreshStart::alsoBeforeEachTest(forgetTheGame), true);
#pragma once

#include <gtest/gtest.h>

#include <functional>

class FreshStart : public testing::EmptyTestEventListener {
public:
    static void alsoBeforeEachTest(std::function<void()> reset);

    void OnTestStart(const testing::TestInfo& test) override;
};
