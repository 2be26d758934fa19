// Adds to a logic the rinsing away of bubbles: while it is used, those of its results that lie
// in its stream shrink and go. The play area hands it the bubbles that a foam logic has made.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

// The way in which one logic class rinses.
struct Rinsing {
    // Points along the stream from a tool at this point.
    std::vector<engine::Vec2> (*stream)(engine::Vec2 from);
    float interval;
    float shrinkSeconds;
    // For the bubbles that are left when the results are cleared.
    float fadeSeconds;

    // Two rays that fan out downwards.
    static std::vector<engine::Vec2> showerStream(engine::Vec2 from);
    // The line at 45 degrees from the left edge of the world up to the tool.
    template <int Samples>
    static std::vector<engine::Vec2> diagonalStream(engine::Vec2 from) {
        return diagonal(from, Samples);
    }

    // One step: takes at most ten bubbles off the list.
    void checkBubbles(OperateLogic::Nodes& bubbles, engine::Vec2 from) const;

private:
    static std::vector<engine::Vec2> diagonal(engine::Vec2 from, int samples);
};

template <class Base>
class ClearsBubbles : public Base {
public:
    void addNode(const OperateLogic::Nodes& bubbles) {
        for (engine::Node* bubble : bubbles) {
            this->addResult(bubble);
        }
    }

    void touchDown(engine::Vec2 point) override {
        checkPoint_ = point;
        this->strokeTimers().every("rinse", rinsing_.interval, [this](float) {
            rinsing_.checkBubbles(this->results(), checkPoint_);
        });
        Base::touchDown(point);
    }

    void touchMove(engine::Vec2 previous, engine::Vec2 current) override {
        Base::touchMove(previous, current);
        checkPoint_ = current;
    }

    void clearResults() override { this->fadeResultsAway(rinsing_.fadeSeconds); }

protected:
    explicit ClearsBubbles(const Rinsing& rinsing) : rinsing_(rinsing) {}

private:
    Rinsing rinsing_;
    engine::Vec2 checkPoint_;
};
