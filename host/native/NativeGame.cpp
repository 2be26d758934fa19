// The native methods of partyday.host.NativeGame that any host needs.
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_setVerbose(JNIEnv*, jclass, jboolean verbose) {
    engine::setVerboseLogging(verbose != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_quit(JNIEnv*, jclass) {
    engine::requestQuit();
}

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_setCovered(JNIEnv*, jclass, jboolean covered) {
    engine::setCovered(covered != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_partyday_host_NativeGame_setMultipleTouchEnabled(JNIEnv*, jclass,
                                                                             jboolean enabled) {
    engine::input().setMultiTouch(enabled != JNI_FALSE);
}

}  // extern "C"
