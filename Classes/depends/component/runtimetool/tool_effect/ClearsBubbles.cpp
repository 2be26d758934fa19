/*
 * Finds the bubbles that a stream touches and shrinks them away. checkBubbles gets the stream as
 * sample points and tests each bubble's area against them; showerStream and diagonal each make
 * such a set of points. Logic_2_ext and Logic_4 are registered here under their class names.
 */
#include "Classes/depends/component/runtimetool/tool_effect/ClearsBubbles.h"

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_2_ext.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_4.h"
#include "engine/action/Actions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMostBubblesAStep = 10;
constexpr float kShrunkScale = 0.1F;

constexpr float kRayDegrees[] = {-135, -80};
constexpr int kRaySamples = 40;
constexpr float kRayStep = 8;

const CreateDynamic kRegistered[] = {
    {"Logic_2_ext", createRuntime<Logic_2_ext>},
    {"Logic_4", createRuntime<Logic_4>},
};

// A bubble counts from its anchor to the right and upwards, at its full size.
bool isCrossRect(const Node& bubble, const std::vector<Vec2>& stream) {
    const Rect area(bubble.toWorld(bubble.getAnchorInPoints()), bubble.getContentSize());
    return std::ranges::any_of(stream, [&area](Vec2 point) { return area.contains(point); });
}

}  // namespace

std::vector<Vec2> Rinsing::showerStream(Vec2 from) {
    std::vector<Vec2> points;
    // Two rays slant down from the start with 40 points each, the last 39 * 8 = 312 away.
    for (const float degrees : kRayDegrees) {
        const Vec2 direction(std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
        for (int i = 0; i < kRaySamples; ++i) {
            points.push_back(from + direction * (kRayStep * i));
        }
    }
    return points;
}

std::vector<Vec2> Rinsing::diagonal(Vec2 from, int samples) {
    std::vector<Vec2> points;
    for (int i = 1; i <= samples; ++i) {
        // Points on a 45 degree line that ends at the given point: (100, 40) with 4 samples gives
        // (25, -35), (50, -10), (75, 15) and (100, 40).
        const double x = static_cast<double>(from.x) * i / samples;
        points.emplace_back(x, x + from.y - from.x);
    }
    return points;
}

void Rinsing::checkBubbles(OperateLogic::Nodes& bubbles, Vec2 from) const {
    const std::vector<Vec2> points = stream(from);
    int rinsed = 0;
    // At most ten go per call; the others wait for the next. A bubble leaves the list as it starts
    // to shrink, so it is not hit twice and no pointer to a removed node stays behind.
    std::erase_if(bubbles, [&](Node* bubble) {
        if (rinsed == kMostBubblesAStep || !isCrossRect(*bubble, points)) {
            return false;
        }
        ++rinsed;
        bubble->runAction(
            act::sequence(act::scaleTo(shrinkSeconds, kShrunkScale), act::removeSelf()));
        return true;
    });
}
