// Offers the back key to the screens on stage, the most recently entered first, until one takes it.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "engine/input/Listener.h"

#include <vector>

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    // True when the key was consumed.
    virtual bool onBackKeyDown() { return false; }
};

class KeypadDispatchCenter : public LastingSingleTon<KeypadDispatchCenter> {
public:
    // A screen is asked if it is a `KeypadDelegate`, and kept alive until it is removed.
    void addDelegate(engine::Object* screen);
    void removeDelegate(engine::Object* screen);

    void keyBackClicked();
    void keyMenuClicked() {}

private:
    friend LastingSingleTon<KeypadDispatchCenter>;
    KeypadDispatchCenter();

    std::vector<engine::Ref<engine::Object>> screens_;
    engine::Subscription keys_;
};
