// Bases that give a class its one instance, made on first use, from whichever thread.
//
//     class GameData : public SingleTon<GameData> { ... };
//     GameData::getInstance()->getModeId();
#pragma once

// The instance is destroyed when the process exits.
template <class T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        return &instance;
    }

protected:
    SingleTon() = default;
};

// The instance is never destroyed, so Java's threads and late destructors may still use it while
// the process exits.
template <class T>
class LastingSingleTon {
public:
    LastingSingleTon(const LastingSingleTon&) = delete;
    LastingSingleTon& operator=(const LastingSingleTon&) = delete;

    static T* getInstance() {
        static T* const instance = new T();
        return instance;
    }

protected:
    LastingSingleTon() = default;
    ~LastingSingleTon() = default;
};
