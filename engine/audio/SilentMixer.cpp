#include "engine/audio/Mixer.h"

#include <set>

namespace engine {
namespace {

// Without a device nothing takes time: loops play until they are stopped, and the rest is over.
class SilentMixer : public Mixer {
public:
    bool playMusic(const std::string&, bool) override { return true; }

    bool playEffect(SoundId id, const std::string&, bool loop) override {
        if (loop) {
            loops_.insert(id);
        }
        return true;
    }

    void stopEffect(SoundId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    bool isEffectPlaying(SoundId id) const override { return loops_.contains(id); }

private:
    std::set<SoundId> loops_;
};

}  // namespace

std::unique_ptr<Mixer> openSilentMixer() {
    return std::make_unique<SilentMixer>();
}

}  // namespace engine
