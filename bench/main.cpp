// bench [MEASUREMENT ...]: runs the named measurements, or all of them.
#include "bench/Bench.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <exception>
#include <set>

int main(int argc, char** argv) try {
    const auto& measurements = bench::Measurement::all();
    // The set drops repeats, and the map below sets the order: "stamp floor stamp" runs floor,
    // then stamp, once each.
    const std::set<std::string> wanted(argv + 1, argv + argc);
    // Names are all checked before the first measurement runs, so a mistyped one fails at once and
    // not after minutes of timing.
    for (const std::string& name : wanted) {
        if (!measurements.contains(name)) {
            engine::logError("there is no measurement \"{}\"", name);
            return EXIT_FAILURE;
        }
    }
    for (const auto& [name, measure] : measurements) {
        if (wanted.empty() || wanted.contains(name)) {
            measure();
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    engine::logError("{}", failure.what());
    return EXIT_FAILURE;
}
