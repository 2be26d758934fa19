/*
 * Keeps each texture under a full path or a given name, so that asking again for a cached one
 * gives the same object. Loading has two halves: `decode` turns a file into premultiplied pixels
 * and may run on another thread, while `add` makes the texture and is reached only from the
 * caller's thread. Asynchronous requests wait in a queue, and `deliverLoads` works it off from the
 * front, so callbacks run in the order of asking.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Scheduler.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

#include <future>

namespace engine {
namespace {

std::optional<Image> decode(const std::string& fullPath) {
    std::optional<Image> image = Image::loadFile(fullPath);
    if (image) {
        image->convertTo(Image::Alpha::Premultiplied);
    }
    return image;
}

}  // namespace

struct TextureCache::Request {
    std::string fullPath;
    std::function<void(Texture*)> done;
    // Held when it was cached already; otherwise it is decoded, unless the file is missing.
    Ref<Texture> texture;
    std::future<std::optional<Image>> decoding;

    // Without a valid future there is nothing to wait for: the texture was cached, or the path
    // came out empty. Waiting zero seconds only polls.
    bool isReady() const {
        return !decoding.valid() ||
               decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& path) {
    const std::string fullPath = files().locate(path);
    if (fullPath.empty()) {
        return nullptr;
    }
    if (Texture* cached = textures_.find(fullPath)) {
        return cached;
    }
    const std::optional<Image> image = decode(fullPath);
    return image ? add(fullPath, *image) : nullptr;
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    auto request = std::make_unique<Request>();
    request->fullPath = files().locate(path);
    request->done = std::move(done);
    request->texture = textures_.find(request->fullPath);
    if (!request->texture && !request->fullPath.empty()) {
        // `std::async` copies the path, so the thread does not depend on the request staying
        // alive.
        request->decoding = std::async(std::launch::async, decode, request->fullPath);
    }
    requests_.push_back(std::move(request));
}

void TextureCache::deliverLoads(bool waitForAll) {
    // What the callbacks ask for waits for the next frame.
    for (std::size_t due = requests_.size(); due > 0 && !requests_.empty(); --due) {
        // One unready request at the front holds back all behind it, even finished ones. With
        // `waitForAll`, the `get` below blocks instead.
        if (!waitForAll && !requests_.front()->isReady()) {
            return;
        }
        // Off the queue before its callback runs, since that may call `loadAsync` or `clear`.
        const std::unique_ptr<Request> request = std::move(requests_.front());
        requests_.erase(requests_.begin());
        if (const auto image = request->decoding.valid() ? request->decoding.get() : std::nullopt) {
            request->texture = add(request->fullPath, *image);
        }
        if (request->done) {
            request->done(request->texture);
        }
    }
}

Texture* TextureCache::add(const std::string& name, const Image& image) {
    // Two requests for one file may both have decoded it; the second finds the first one's texture
    // here, and its own pixels are dropped.
    if (Texture* cached = textures_.find(name)) {
        return cached;
    }
    const Ref<Texture> texture = makeRef<Texture>(image);
    if (texture) {
        textures_.add(name, texture);
    }
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    Texture* named = textures_.find(name);
    return named != nullptr ? named : textures_.find(files().fullPath(name));
}

void TextureCache::remove(const Texture* texture) {
    // Compares addresses only, so the argument is not dereferenced here.
    textures_.removeIf([texture](const Texture& cached) { return &cached == texture; });
}

void TextureCache::purgeUnused() {
    textures_.removeUnused();
}

void TextureCache::purgeNextFrame() {
    scheduler().post([this] { purgeUnused(); });
}

void TextureCache::clear() {
    // Dropped callbacks never run. A future from `std::async` waits for its thread when destroyed,
    // so this blocks until running decodes end.
    requests_.clear();
    textures_.clear();
}

TextureCache& textureCache() {
    static auto* instance = new TextureCache;
    return *instance;
}

}  // namespace engine
