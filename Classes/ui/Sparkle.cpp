/*
 * Loads a particle effect, places it under a parent and leaves its removal to the effect itself.
 */
#include "Classes/ui/Sparkle.h"

#include "engine/animation/ParticleSystem.h"

using namespace engine;

ParticleSystem* addSparkle(Node* parent, const std::string& path, Vec2 position, int zOrder) {
    auto* sparkle = create<ParticleSystem>(path);
    if (sparkle != nullptr) {
        sparkle->setPosition(position);
        sparkle->setRemovesWhenFinished(true);
        parent->addChild(sparkle, zOrder);
    }
    return sparkle;
}

ParticleSystem* addSparkle(Node* parent, const std::string& path, Vec2 position, int zOrder,
                           float seconds) {
    // The effect is already under the parent here; its duration is replaced before the caller gets
    // it.
    ParticleSystem* sparkle = addSparkle(parent, path, position, zOrder);
    if (sparkle != nullptr) {
        sparkle->setDuration(seconds);
    }
    return sparkle;
}
