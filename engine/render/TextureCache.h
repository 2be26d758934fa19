// Every picture file is loaded once, and stays until it is purged.
#pragma once

#include "engine/base/NamedCache.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // Null, and a log line, if the file cannot be loaded.
    Texture* load(const std::string& path);
    // Decodes on another thread. `done` runs on the main thread in a later frame (the next one,
    // when headless), in order of asking, with null if the file cannot be loaded.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);

    // Keeps pixels under a name; a texture that has the name already is given back unchanged.
    Texture* add(const std::string& name, const Image& image);
    // By such a name, or by the path of a loaded file. Loads nothing.
    Texture* find(const std::string& name) const;
    void remove(const Texture* texture);
    // Spares every texture that something still holds.
    void purgeUnused();
    // The same once this frame's leavers, such as the scene before a fade, have let go of theirs.
    void purgeNextFrame();
    std::size_t size() const { return textures_.size(); }

    // For the platform.
    void deliverLoads(bool waitForAll);
    void clear();

private:
    struct Request;

    NamedCache<Texture> textures_;
    std::vector<std::unique_ptr<Request>> requests_;
};

TextureCache& textureCache();

}  // namespace engine
