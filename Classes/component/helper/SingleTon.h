// Bases that give a class its one instance, made on first use, from whichever thread.
//
//     class GameData : public SingleTon<GameData> { ... };
//     GameData::getInstance()->getModeId();
//
// Tests may forget the instance of either kind, a LastingSingleTon's too (RunStateForTests.h); the
// next use then makes a new one.
#pragma once

#include "Classes/component/helper/RunState.h"

#include <atomic>

namespace run_state {

// Holds one singleton's instance.
template <class T>
class Slot {
public:
    using Make = T* (*)();

    Slot(Make make, bool destroyedAtExit) : make_(make), destroyedAtExit_(destroyedAtExit) {
        current_.store(remembered(make_()), std::memory_order_release);
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
        if (destroyedAtExit_) {
            delete current_.exchange(nullptr);
        }
    }

    T* get() {
        if (T* current = current_.load(std::memory_order_acquire)) {
            return current;
        }
        const std::scoped_lock lock(remakingMutex());
        if (current_.load() == nullptr) {
            current_.store(remembered(make_()), std::memory_order_release);
        }
        return current_.load();
    }

private:
    T* remembered(T* made) {
        rememberSingleton([this] { delete current_.exchange(nullptr); });
        return made;
    }

    Make make_;
    bool destroyedAtExit_;
    std::atomic<T*> current_ = nullptr;
};

}  // namespace run_state

// The instance is destroyed when the process exits.
template <class T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

    static T* getInstance() { return slot().get(); }

protected:
    SingleTon() = default;

private:
    // Made with the first instance, which is therefore destroyed at exit as a static of its own
    // would be.
    static run_state::Slot<T>& slot() {
        static run_state::Slot<T> instance([]() -> T* { return new T(); }, true);
        return instance;
    }
};

// The game never destroys the instance, so Java's threads and late destructors may still use it
// while the process exits.
template <class T>
class LastingSingleTon {
public:
    LastingSingleTon(const LastingSingleTon&) = delete;
    LastingSingleTon& operator=(const LastingSingleTon&) = delete;

    static T* getInstance() { return slot().get(); }

protected:
    LastingSingleTon() = default;
    ~LastingSingleTon() = default;

private:
    static run_state::Slot<T>& slot() {
        static auto* const instance = new run_state::Slot<T>([]() -> T* { return new T(); }, false);
        return *instance;
    }
};
