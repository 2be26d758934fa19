// A node or scene that writes what it hears of the stage into a shared diary.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

using Diary = std::vector<std::string>;

template <class Base>
class StageRecorder : public Base {
public:
    bool init(const std::string& name, Diary& diary) {
        this->setName(name);
        diary_ = &diary;
        return true;
    }

    void onEnter() override {
        note("enters");
        Base::onEnter();
    }
    void onEnterTransitionFinished() override {
        note("arrived");
        Base::onEnterTransitionFinished();
    }
    void onExitTransitionStarted() override {
        note("departs");
        Base::onExitTransitionStarted();
    }
    void onExit() override {
        note("left");
        Base::onExit();
    }

private:
    void note(const std::string& what) { diary_->push_back(this->getName() + " " + what); }

    Diary* diary_ = nullptr;
};

// A base to list before the fixture, so that the diary outlives the engine's shut-down.
struct DiaryKeeper {
    Diary diary;

    Diary takeDiary() { return std::exchange(diary, {}); }
};
