// Counted objects and the two pointers that hold them.
//
//     Sprite* star = create<Sprite>("star.png");  // lives until the end of the frame...
//     Ref<Sprite> kept = star;                    // ...or for as long as a Ref holds it
//     Weak<Sprite> watched = star;                // reads as null once the object has died
//
// Objects live on the heap and on the main thread. Both pointers may be members of a class that
// has only a forward declaration of T.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The second phase of construction. It is not virtual: `create<T>` calls T's own `init`, with
    // whatever arguments that takes, and each `init` calls its base's first.
    bool init() { return true; }

    // How many Refs hold this object, the release pool's included.
    int useCount() const { return useCount_; }
    static std::size_t liveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void hold() const { ++useCount_; }
    void letGo() const {
        if (--useCount_ == 0) {
            destroy();
        }
    }
    void destroy() const;
    std::shared_ptr<const bool> lifeSign() const;

    mutable int useCount_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

// An owning pointer. It converts to and from a plain pointer, which only borrows.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) { hold(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { hold(); }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)),
          object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}
    ~Ref() {
        if (object_ != nullptr) {
            object_->letGo();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = Ref(); }

private:
    void hold() const {
        if (object_ != nullptr) {
            object_->hold();
        }
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

// A pointer that does not own, and turns null when its object dies. Capture one in any callback
// that may outlive the object: `[self = Weak(this)] { if (self) self->close(); }`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer) {
        if (pointer != nullptr) {
            alive_ = static_cast<const Object*>(pointer)->lifeSign();
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}

    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
Weak(Ref<T>) -> Weak<T>;

// The release pool: holds an object until the end of the frame.
void keepForFrame(Ref<Object> object);
void drainReleasePool();

// Like `create`, but the caller is the only owner.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    return object;
}

// Makes a T, runs its public `init(args...)` and hands it to the release pool; null if that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepForFrame(object.get());
    return object.get();
}

}  // namespace engine
