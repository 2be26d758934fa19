// What the benchmark's measurements share. Each lives in a file of its own and enters itself:
//
//     const bench::Measurement stamps("stamp", [] {
//         const auto running = bench::startEngine();
//         bench::report("stamp_ms", bench::timeSpan(paintLongStroke).total / kStamps);
//     });
//
// Machines are noisy, so a figure is judged against `floor_ms` of the same run.
#pragma once

#include "engine/platform/Engine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bench {

class Measurement {
public:
    Measurement(const std::string& name, std::function<void()> measure);

    // By name, which is the order in which they run.
    static std::map<std::string, std::function<void()>>& all();
};

struct Milliseconds {
    double total = 0;
    // Without the time inside GL.
    double own = 0;
};

// Headless at 640x960, on the built assets, with settings in memory and a set seed and clock.
std::unique_ptr<engine::Engine> startEngine();

// Times work that draws no frame. GL has finished both when the span starts and when it ends.
Milliseconds timeSpan(const std::function<void()>& work);
// The median of many drawn frames, after a few to warm up. `beforeFrame` is timed with each.
Milliseconds timeFrames(engine::Engine& running, const std::function<void()>& beforeFrame = {});

// Prints a `name value` line.
void report(std::string_view name, double value);

}  // namespace bench
