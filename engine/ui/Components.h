// What a layout file can attach to a node: `node->findAttachment<AudioComponent>()`.
#pragma once

#include "engine/base/Object.h"

#include <string>

namespace engine {

class AudioComponent : public Object {
public:
    bool init(std::string name, std::string soundPath);

    // The name its node has in the file.
    const std::string& getName() const { return name_; }
    const std::string& getSoundPath() const { return soundPath_; }
    void playEffect() const;

private:
    std::string name_;
    std::string soundPath_;
};

class CustomDataComponent : public Object {
public:
    bool init(std::string text);

    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
