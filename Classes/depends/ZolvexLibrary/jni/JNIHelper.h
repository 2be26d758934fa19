// Process-wide access to the Java VM, for any thread.
#pragma once

#include "Classes/component/helper/SingleTon.h"

#include <jni.h>

#include <atomic>
#include <string>
#include <string_view>

class JNIHelper : public LastingSingleTon<JNIHelper> {
public:
    // Remembers the VM that `env` belongs to.
    static void init(JNIEnv* env);
    // Attaches the calling thread, for good. Null when there is no VM.
    static JNIEnv* getJNIEnv();

    // Both forms delete the local reference that they are given.
    static jobject makeGlobalRef(JNIEnv* env, jobject object);
    static jobject makeGlobalRef(jobject object);
    static void deleteGlobalRef(JNIEnv* env, jobject object);
    static void deleteGlobalRef(jobject object);

    // A global reference to a new instance on which no constructor has run.
    static jobject getJObject(jclass type);
    static jobject getJObject(const std::string& className);
    // Always null: a thread attached from native code cannot see the app's classes by name.
    static jclass getJClass(const std::string& className);

    // Logs and clears a pending Java exception; answers whether there was one.
    static bool clearException(JNIEnv* env, std::string_view during);

private:
    static std::atomic<JavaVM*> stJavaVM;
};
