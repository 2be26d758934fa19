// One stamp of a 48-point brush into a 512x512 canvas, at the start and at the end of a long
// stroke.
#include "Classes/depends/component/scribble/ScribbleNode.h"
#include "bench/Bench.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kCanvasSide = 512;
constexpr int kBrushSide = 48;
// A brisk finger: each frame's move is three stamps long.
constexpr int kStampsAMove = 3;
constexpr float kMove = kStampsAMove * kBrushSide / 4.0F;
constexpr int kMovesARow = 12;
constexpr int kRowsAStretch = 100;
constexpr int kStretches = 10;

Texture* plainPicture(int side) {
    Image image(side, side);
    std::ranges::fill(image.pixels(), Color(255, 120, 180));
    return create<Texture>(image);
}

// Milliseconds a stamp.
double timeStretch(ScribbleNode& canvas) {
    const bench::Milliseconds time = bench::timeSpan([&canvas] {
        for (int row = 0; row < kRowsAStretch; ++row) {
            for (int move = -kMovesARow / 2; move < kMovesARow / 2; ++move) {
                const Vec2 from(move * kMove, 4 * row - 2 * kRowsAStretch);
                canvas.paint(from, from + Vec2(kMove, 0));
            }
        }
    });
    return time.total / (kRowsAStretch * kMovesARow * kStampsAMove);
}

const bench::Measurement stampFigures("stamp", [] {
    const auto running = bench::startEngine();
    const Ref<ScribbleNode> canvas = makeRef<ScribbleNode>(Size(kCanvasSide, kCanvasSide));
    canvas->useTarget(create<Sprite>(plainPicture(kCanvasSide)), canvas->getCanvasSize().center());
    canvas->getScribble()->setBrush(plainPicture(kBrushSide));
    // The first stretch also compiles the shader.
    timeStretch(*canvas);

    std::vector<double> times(kStretches);
    std::ranges::generate(times, [&canvas] { return timeStretch(*canvas); });
    bench::report("stamp_start_ms", times.front());
    bench::report("stamp_end_ms", times.back());
    std::ranges::sort(times);
    bench::report("stamp_ms", times[kStretches / 2]);
});

}  // namespace
