/*
 * Runs small emitters from a file written on the spot and checks how many particles live, where
 * they are drawn and that the count is capped. The helper sets a life of one second and a size of
 * 20; each test adds the rest.
 */
#include "engine/animation/ParticleSystem.h"

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem* emitter(const std::string& fields) {
        writePicture("dot.png", 8, 8);
        writeFile("dots.plist",
                  R"({"picture": "dot.png", "life": [1, 1], "size": [20, 20], )" + fields + "}");
        return add<ParticleSystem>("dots.plist");
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndThenMayRemoveItself) {
    const Weak<ParticleSystem> dots = emitter(R"("burst": 5, "rate": 100, "duration": -1)");
    dots->setDuration(0.1F);
    dots->setRemovesWhenFinished(true);
    run(0.5F);
    // Five from the burst and 100 a second for 0.1 s make 15, and at 0.5 s none has lived out its
    // second.
    EXPECT_EQ(dots->getParticleCount(), 15);
    EXPECT_FALSE(dots->isEmitting());
    run(1);
    EXPECT_FALSE(dots);
}

TEST_F(ParticleSystemTest, ParticlesFlyOnFromWhereTheyWereThrown) {
    auto* dots = emitter(
        R"("burst": 1, "direction": [90, 90], "speed": [200, 200], "colours": ["#ff0000"])");
    dots->setPosition(100, 100);
    step();
    dots->setPosition(400, 400);
    run(0.5F);
    // 0.5 s at 200 a second is 100 up from the old place, and half of size 20 reaches no further
    // than 210.
    EXPECT_EQ(pixelAt({100, 200}), Color(255, 0, 0));
    EXPECT_EQ(pixelAt({100, 215}), kBlack);
}

TEST_F(ParticleSystemTest, AGreedyFileIsHeldToTheLimit) {
    auto* dots = emitter(R"("burst": 99999, "rate": 99999, "duration": -1)");
    step(3);
    EXPECT_EQ(dots->getParticleCount(), ParticleSystem::kMaxParticles);
}

}  // namespace
