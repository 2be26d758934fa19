// The native methods of partyday.host.NativeGame that any host needs.
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"

#include <jni.h>

#include <array>

extern "C" {

// Small bridges from static Java methods to engine calls; flags count as true when they are
// anything but JNI_FALSE, and no state is kept here.
JNIEXPORT void JNICALL Java_partyday_host_NativeGame_setVerbose(JNIEnv*, jclass, jboolean verbose) {
    engine::setVerboseLogging(verbose != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_quit(JNIEnv*, jclass) {
    engine::requestQuit();
}

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_setCovered(JNIEnv*, jclass, jboolean covered) {
    engine::setCovered(covered != JNI_FALSE);
}

JNIEXPORT jintArray JNICALL Java_partyday_host_NativeGame_windowCentre(JNIEnv* env, jclass) {
    const std::optional<engine::Vec2> center = engine::getWindowCenter();
    // Without a centre Java receives null, which its caller has to tell apart from a position.
    if (!center) {
        return nullptr;
    }
    // The casts drop the fraction, so 400.5 becomes 400. The array holds x, then y.
    const std::array place{static_cast<jint>(center->x), static_cast<jint>(center->y)};
    jintArray answer = env->NewIntArray(place.size());
    // A failed allocation gives null with a Java exception pending, so the array must not be
    // touched; the exception surfaces once this returns.
    if (answer != nullptr) {
        env->SetIntArrayRegion(answer, 0, place.size(), place.data());
    }
    return answer;
}

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_setMultipleTouchEnabled(JNIEnv*, jclass,
                                                                             jboolean enabled) {
    engine::input().setMultiTouch(enabled != JNI_FALSE);
}

}  // extern "C"
