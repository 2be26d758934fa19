/*
 * Holds texts that a layout attaches to a node; `playEffect` hands the stored path to the shared
 * audio.
 */
#include "engine/ui/Components.h"

#include "engine/audio/Audio.h"

namespace engine {

bool AudioComponent::init(std::string name, std::string soundPath) {
    name_ = std::move(name);
    soundPath_ = std::move(soundPath);
    return true;
}

void AudioComponent::playEffect() const {
    audio().playEffect(soundPath_);
}

bool CustomDataComponent::init(std::string text) {
    text_ = std::move(text);
    return true;
}

}  // namespace engine
