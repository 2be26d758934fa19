// The bridge behind `QMMGManager`. It counts as registered only with every method found, and
// relies on another bridge having told `JNIHelper` of the VM.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"
#include "Classes/depends/ZolvexLibrary/jni/ResultSlot.h"

class ZVMoreGameTavikJNI : public LastingSingleTon<ZVMoreGameTavikJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    bool hasMoreGame() const;
    void showMoreGame() const;
    void showMoreIcon(int width, int height, int x, int y) const;
    void hideMoreIcon() const;
    bool hasIntegralWall() const;
    void showIntegralWall(std::function<void(int)> onReward);

    // On Java's thread.
    void onIntegralWallReward(int amount);

private:
    ResultSlot<int> rewardCallback_;
};
