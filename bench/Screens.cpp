// The eight screens in the real game. bench/screens/CLASS.play brings each to its busiest; a finger
// that the script leaves down goes on scribbling while the frames are timed.
#include "Classes/component/controller/SceneRegistry.h"
#include "bench/Bench.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/playtest/runner/Player.h"
#include "tests/playtest/runner/Stage.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>

using namespace engine;
using namespace playtest;

namespace {

constexpr double kMegabyte = 1024 * 1024;
constexpr float kScribbleRadius = 110;
constexpr float kScribbleDegreesPerFrame = 14;

void play(PlayedGame& game, const std::string& script) {
    Player(game, 1, ".").play(readScript(SCREEN_SCRIPTS "/" + script + ".play"));
}

// The longest frame on the way to a screen is the one that builds it.
double timeLoad(PlayedGame& game, const SceneEntry& screen) {
    SceneEnter::getInstance()->enterScene(screen.type);
    double longest = 0;
    do {
        const auto frame = bench::timeSpan([&] { game.step(Engine::Drawing::Draw); });
        longest = std::max(longest, frame.total);
    } while (stage::screenName() != screen.className);
    return longest;
}

bench::Milliseconds timeScribbling(PlayedGame& game) {
    const Vec2 face = director().getVisibleCenter() + Vec2(0, kScribbleRadius);
    float degrees = 0;
    return bench::timeFrames(game.getEngine(), [&] {
        degrees += kScribbleDegreesPerFrame;
        input().touchMove(0, face + Affine::rotation(degrees).apply(Vec2(kScribbleRadius, 0)));
    });
}

void measureScreen(PlayedGame& game, const SceneEntry& screen) {
    const std::string name = screen.className;
    const double load = timeLoad(game, screen);
    play(game, name);
    const bench::Milliseconds frame = timeScribbling(game);
    const EngineStats stats = game.getEngine().stats();
    game.up(0);
    bench::report(name + "_frame_ms", frame.total);
    bench::report(name + "_own_ms", frame.own);
    bench::report(name + "_draw_calls", stats.drawCalls);
    bench::report(name + "_texture_mb", static_cast<double>(stats.textureBytes) / kMegabyte);
    bench::report(name + "_load_ms", load);
}

const bench::Measurement screens("screens", [] {
    const ScratchFolder home;
    PlayedGame game({.home = home.path()});
    play(game, "start");
    for (const SceneEntry& screen : registeredScenes()) {
        measureScreen(game, screen);
    }
});

}  // namespace
