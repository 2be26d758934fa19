/*
 * Describes the methods of the Java more-games object in a table and turns each request of the
 * game into one call through `JavaBridge`. Java starts by calling `nativeInit`, which binds the
 * table to its object. Rewards travel the other way: `integralWallReward` comes in on Java's
 * thread and runs the callback that the latest `showIntegralWall` stored.
 */
#include "Classes/depends/ZolvexLibrary/moregame/android/ZVMoreGameTavikJNI.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"

#include <array>

namespace {

constexpr JavaMethod kShowMoreGame{
    "showMoreGame", "()V", "JNI get Java method showMoreGame() Failed!",
    "JNI call showMoreGame() Failed!", "JNI call showMoreGame() ---->!"};
// The four ints are width, height, x and y. As they share one type, JNI would not notice a swap.
constexpr JavaMethod kShowMoreIcon{
    "showMoreIcon", "(IIII)V",
    "JNI get Java method showMoreIcon(int width, int height, int x, int y) Failed!",
    "JNI call showMoreIcon(int width, int height, int x , int y) Failed!"};
constexpr JavaMethod kHasMoreGame{"hasMoreGame", "()Z",
                                  "JNI get Java method _hasMoreGame() Failed!",
                                  "JNI call hasMoreGame() Failed!"};
constexpr JavaMethod kHasOfferWall{"hasIntegralWall", "()Z",
                                   "JNI get Java method _hasIntegralWall() Failed!",
                                   "JNI call hasIntegralWall() Failed!"};
constexpr JavaMethod kHideMoreIcon{"hideMoreIcon", "()V",
                                   "JNI get Java method _hideMoreIcon() Failed!",
                                   "JNI call hideMoreIcon() Failed!"};
constexpr JavaMethod kShowOfferWall{"showIntegralWall", "()V",
                                    "JNI get Java method _showIntegralWall() Failed!",
                                    "JNI call showIntegralWall() Failed!"};

constexpr std::array kMethods{&kShowMoreGame, &kShowMoreIcon, &kHasMoreGame,
                              &kHasOfferWall, &kHideMoreIcon, &kShowOfferWall};
// `Refuse` makes one method missing from the Java class cost the whole registration, not just its
// own feature. The service holds a mere span over `kMethods`, which therefore needs static
// storage.
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::Refuse,
                               "get ZVMoreGameTavikJNI class Failed!", "Cache stSFJava Failed!"};

}  // namespace

bool ZVMoreGameTavikJNI::init(JNIEnv* env, jobject object) {
    return bind(env, object, kService);
}

bool ZVMoreGameTavikJNI::hasMoreGame() const {
    return ask(kHasMoreGame, false);
}

void ZVMoreGameTavikJNI::showMoreGame() const {
    call(kShowMoreGame);
}

void ZVMoreGameTavikJNI::showMoreIcon(int width, int height, int x, int y) const {
    call(kShowMoreIcon, {width, height, x, y});
}

void ZVMoreGameTavikJNI::hideMoreIcon() const {
    call(kHideMoreIcon);
}

bool ZVMoreGameTavikJNI::hasIntegralWall() const {
    return ask(kHasOfferWall, false);
}

void ZVMoreGameTavikJNI::showIntegralWall(std::function<void(int)> onReward) {
    // Stored before the call, so that a reward reported at once finds it. An empty function
    // replaces the old one too, and rewards then go nowhere.
    rewardCallback_ = std::move(onReward);
    call(kShowOfferWall);
}

void ZVMoreGameTavikJNI::onIntegralWallReward(int amount) {
    logBridge("JNI onIntegralWallReward");
    if (rewardCallback_) {
        logBridge("JNI onIntegralWallReward in");
        // `call` tests the slot again under its lock, since it may change after the check above.
        // It leaves the function in place: rewards of 5 and 10 run it twice, with 5 and then 10.
        rewardCallback_.call(amount);
    }
}

extern "C" {

// Java finds this function by its name, which spells out package, class and method, so both sides
// must be renamed together.
JNIEXPORT jboolean JNICALL Java_com_zolvex_libtavik_moregame_ZVMoreGame_nativeInit(JNIEnv* env,
                                                                                   jobject object) {
    return ZVMoreGameTavikJNI::getInstance()->init(env, object);
}

JNIEXPORT void JNICALL
Java_com_zolvex_libtavik_moregame_ZVMoreGame_integralWallReward(JNIEnv*, jobject, jint amount) {
    ZVMoreGameTavikJNI::getInstance()->onIntegralWallReward(amount);
}

}  // extern "C"
