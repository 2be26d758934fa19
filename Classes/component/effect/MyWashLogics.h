// This game's variations on the logics that foam and rinse.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/Logic_2.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_3.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_4.h"

// A bubble with every move; from 200 bubbles on, at most one every 0.02 s.
class MyLogic_1 : public Logic_1_ext {
protected:
    void createBubbles(engine::Vec2 point) override;
};

class MyLogic_5 : public Logic_5_ext {};

// Wipes, and rinses away the bubbles down to its left.
class MyLogic_2 : public ClearsBubbles<Logic_2> {
public:
    MyLogic_2()
        : ClearsBubbles({.stream = Rinsing::diagonalStream<50>,
                         .interval = 0.1F,
                         .shrinkSeconds = 0.2F,
                         .fadeSeconds = 0.1F}) {}

    // Empties the list.
    void addNode(Nodes& bubbles) { ClearsBubbles::addNode(std::exchange(bubbles, {})); }
};

class MyLogic_e4 : public Logic_4 {
public:
    MyLogic_e4() : Logic_4(0.1F) {}
};
