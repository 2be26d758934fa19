// The native entry point: makes the application object and runs it in a window.
#include "Classes/PartyDayApp.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaValues.h"
#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"

// Converts the Java arguments to engine options, runs the game with them and hands the engine's
// result back to Java as the return value.
extern "C" JNIEXPORT jint JNICALL Java_partyday_host_NativeGame_run(JNIEnv* env, jclass,
                                                                    jstring assetFolder,
                                                                    jstring settingsFolder,
                                                                    jint width, jint height) {
    engine::logInfo("main: {}", __func__);
    const engine::EngineOptions options{.assetRoot = fromJavaString(env, assetFolder),
                                        .homeFolder = fromJavaString(env, settingsFolder),
                                        .width = width,
                                        .height = height};
    // The application lives on this stack frame: it exists for the whole of runDesktop and is
    // destroyed before control returns to Java.
    PartyDayApp application;
    return engine::runDesktop(application, options);
}
