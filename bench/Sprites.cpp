// The floor, which is the unit of every target, and swarms of sprites over it.
#include "bench/Bench.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <vector>

using namespace engine;

namespace {

constexpr Size kSpriteSize(64, 64);

// Translucent all over, so that the renderer can neither trim it nor draw it unblended.
Texture* translucentPicture(Size size) {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            // Whole-number division keeps both ramps below 255: in a picture 64 wide, column 32
            // gives red 127 and column 63 gives 251.
            image.at(column, row) = {column * 255 / image.width(), row * 255 / image.height(), 200,
                                     160};
        }
    }
    return create<Texture>(image);
}

// Sprites that drift and turn over a full-screen picture, and bounce off its edges.
class Swarm : public Scene {
public:
    bool init(int count) {
        const Size world = getContentSize();
        auto* background = create<Sprite>(translucentPicture(world));
        background->setPosition(world.center());
        addChild(background);

        // One texture serves the whole swarm, so a higher count adds sprites and no textures.
        Texture* picture = translucentPicture(kSpriteSize);
        for (int index = 0; index < count; ++index) {
            auto* sprite = create<Sprite>(picture);
            // Drawn from the engine's random numbers, which start from a set seed, so that runs
            // can be compared.
            sprite->setPosition(rng().uniform(0, world.width), rng().uniform(0, world.height));
            sprite->setRotation(rng().uniform(0, 360));
            addChild(sprite);
            movers_.push_back({sprite,
                               {rng().uniform(-90, 90), rng().uniform(-90, 90)},
                               rng().uniform(-180, 180)});
        }
        scheduleUpdate();
        return true;
    }

    void update(float seconds) override {
        const Rect world({}, getContentSize());
        for (Mover& mover : movers_) {
            const Vec2 next = mover.sprite->getPosition() + mover.velocity * seconds;
            // A step that would leave the picture is not taken. The whole velocity turns round, so
            // the sprite goes back the way it came: at x 639, moving 90 a second to the right, a
            // tick of 1/60 second would reach 640.5 in a world 640 wide, so it stays and moves to
            // 637.5 on the next such tick.
            if (world.contains(next)) {
                mover.sprite->setPosition(next);
            } else {
                mover.velocity = -mover.velocity;
            }
            // Turning goes on even in a tick whose move was refused.
            mover.sprite->setRotation(mover.sprite->getRotation() + mover.spin * seconds);
        }
    }

private:
    struct Mover {
        Ref<Sprite> sprite;
        Vec2 velocity;
        float spin;
    };
    std::vector<Mover> movers_;
};

bench::Milliseconds timeSwarm(int count) {
    // Each count gets an engine of its own, which has to stay alive until the frames are timed.
    // The drifting runs inside the engine's step, so it is part of both figures.
    const auto running = bench::startEngine();
    director().replaceScene(create<Swarm>(count));
    return bench::timeFrames(*running);
}

// With no sprites, only the full-screen picture is left to draw.
const bench::Measurement floorFigure("floor",
                                     [] { bench::report("floor_ms", timeSwarm(0).total); });

const bench::Measurement spriteFigures("sprites", [] {
    bench::report("sprites_1000_ms_per_frame", timeSwarm(1000).total);
    // Timed once and reported twice, so that both figures describe the same run.
    const bench::Milliseconds many = timeSwarm(5000);
    bench::report("sprites_5000_ms_per_frame", many.total);
    bench::report("sprites_5000_own_ms", many.own);
});

}  // namespace
