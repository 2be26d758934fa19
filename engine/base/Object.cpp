#include "engine/base/Object.h"

#include <atomic>
#include <limits>
#include <vector>

namespace engine {
namespace {

// The count of an object whose destructor is running.
constexpr int kDying = std::numeric_limits<int>::max() / 2;

std::atomic<std::size_t> liveObjects = 0;

std::vector<Ref<Object>>& releasePool() {
    static auto* pool = new std::vector<Ref<Object>>;
    return *pool;
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    if (alive_) {
        *alive_ = false;
    }
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::destroy() const {
    if (alive_) {
        *alive_ = false;
    }
    // A destructor that briefly holds its own object must not start a second destruction.
    useCount_ = kDying;
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) {
        alive_ = std::make_shared<bool>(true);
    }
    return alive_;
}

void keepForFrame(Ref<Object> object) {
    if (object && object->useCount() < kDying) {
        releasePool().push_back(std::move(object));
    }
}

void drainReleasePool() {
    // Destructors may add to the pool.
    while (!releasePool().empty()) {
        std::vector<Ref<Object>> released;
        released.swap(releasePool());
    }
}

}  // namespace engine
