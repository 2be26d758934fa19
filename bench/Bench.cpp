/*
 * Times work by the steady clock and prints the figures. Measurements enter a shared map while
 * static objects are built, and the program's main function runs them from there. A span of work
 * and a drawn frame go through the same timing helper, and the time inside GL is taken off the
 * total to give the program's own share.
 */
#include "bench/Bench.h"

#include "engine/render/Renderer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace bench {
namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kTimedFrames = 90;

double millisecondsOf(const std::function<void()>& work) {
    // Work queued earlier would otherwise be charged to this span; the second finish makes the
    // span wait for what it queued itself.
    renderer().finish();
    const auto start = std::chrono::steady_clock::now();
    work();
    renderer().finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double millisecondsInGl() {
    return renderer().getStats().secondsInGl * 1000;
}

double median(std::vector<Milliseconds> samples, double Milliseconds::*figure) {
    // Sorts its own copy, so the two medians of one series may come from different frames. Of 90
    // samples it takes index 45, the upper of the middle two.
    std::ranges::sort(samples, {}, figure);
    return samples[samples.size() / 2].*figure;
}

// The game prints lines of its own, so the figures keep the standard output and the game is given
// the standard error.
std::FILE* figures() {
    static std::FILE* const stream = [] {
        // The copy must be made before the redirection, or it would lead to the standard error as
        // well.
        std::FILE* output = fdopen(dup(STDOUT_FILENO), "w");
        dup2(STDERR_FILENO, STDOUT_FILENO);
        return output;
    }();
    return stream;
}

}  // namespace

Measurement::Measurement(const std::string& name, std::function<void()> measure) {
    all()[name] = std::move(measure);
}

std::map<std::string, std::function<void()>>& Measurement::all() {
    // Built on first use, because measurements in other files enter themselves during static
    // initialization, whose order across files is not fixed.
    static std::map<std::string, std::function<void()>> measurements;
    return measurements;
}

std::unique_ptr<Engine> startEngine() {
    auto running =
        Engine::start({.assetRoot = ASSET_ROOT, .headless = true, .seed = 1, .clock = 1717243200});
    if (!running) {
        throw std::runtime_error("the engine cannot start");
    }
    return running;
}

Milliseconds timeSpan(const std::function<void()>& work) {
    double inGlBefore = 0;
    const double total = millisecondsOf([&] {
        // Read after the opening finish, so that whatever it adds to the counter stays out of the
        // difference.
        inGlBefore = millisecondsInGl();
        work();
    });
    return {total, total - (millisecondsInGl() - inGlBefore)};
}

Milliseconds timeFrames(Engine& running, const std::function<void()>& beforeFrame) {
    std::vector<Milliseconds> samples;
    // Frames -10 to -1 warm up and are dropped; 0 to 89 give the samples.
    for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
        const double total = millisecondsOf([&] {
            if (beforeFrame) {
                beforeFrame();
            }
            running.step();
        });
        if (frame >= 0) {
            samples.push_back({total, total - millisecondsInGl()});
        }
    }
    return {median(samples, &Milliseconds::total), median(samples, &Milliseconds::own)};
}

void report(std::string_view name, double value) {
    fmt::print(figures(), "{} {:.4g}\n", name, value);
    std::fflush(figures());
}

}  // namespace bench
