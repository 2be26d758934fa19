// Small pictures thrown out from a point, as a particle file describes (docs/file-formats.md).
//
//     auto* sparkle = create<ParticleSystem>("particle/unlock.plist");
//     sparkle->setRemovesWhenFinished(true);
//
// It starts on its first tick on stage. Particles stay where they were thrown when the emitter
// moves on.
#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

class Texture;
struct ParticleStyle;

class ParticleSystem : public Node {
public:
    static constexpr float kForever = -1;
    static constexpr int kMaxParticles = 2000;

    ParticleSystem();
    ~ParticleSystem() override;
    bool init(const std::string& path);

    // For how many seconds it emits.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // Whether it leaves its parent once it has stopped emitting and its last particle has died.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

    bool isEmitting() const { return emitting_; }
    int getParticleCount() const;

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Particle;

    void age(float seconds);
    void emitFor(float seconds);
    Particle throwOne() const;

    std::unique_ptr<const ParticleStyle> style_;
    std::vector<Particle> particles_;
    float duration_ = 0;
    float elapsed_ = 0;
    float owed_ = 0;  // Particles due and not yet thrown.
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
