/*
 * Keeps the process's Java VM and uses it to give any thread a `JNIEnv`. `init` must succeed once
 * before `getJNIEnv` can work. The forms without an `env` argument fetch one that way and then
 * share the code of the forms that take it.
 */
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"

#include <fmt/core.h>

// Atomic because `init` may store it on one thread while others read it.
std::atomic<JavaVM*> JNIHelper::stJavaVM = nullptr;

void JNIHelper::init(JNIEnv* env) {
    JavaVM* machine = nullptr;
    // On failure a VM remembered earlier stays in use.
    if (env->GetJavaVM(&machine) != JNI_OK) {
        logBridge("get JavaVM Failed!");
        return;
    }
    stJavaVM = machine;
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* machine = stJavaVM;
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
    void* env = nullptr;
    // Attaching a thread that is already attached just returns its `env`, so no check is needed
    // first.
    if (machine == nullptr || machine->AttachCurrentThread(&env, &arguments) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object) {
    if (env == nullptr || object == nullptr) {
        return nullptr;
    }
    // The global reference is made while the local one is still valid. The caller must not use the
    // local one afterwards, even if the result is null.
    jobject global = env->NewGlobalRef(object);
    env->DeleteLocalRef(object);
    return global;
}

jobject JNIHelper::makeGlobalRef(jobject object) {
    return makeGlobalRef(getJNIEnv(), object);
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env != nullptr && object != nullptr) {
        env->DeleteGlobalRef(object);
    }
}

void JNIHelper::deleteGlobalRef(jobject object) {
    deleteGlobalRef(getJNIEnv(), object);
}

jobject JNIHelper::getJObject(jclass type) {
    JNIEnv* env = getJNIEnv();
    if (env == nullptr || type == nullptr) {
        return nullptr;
    }
    jobject object = env->AllocObject(type);
    // Allocation throws for an interface or an abstract class. The exception has to be cleared
    // before further JNI work, and the null object then gives a null result.
    clearException(env, "AllocObject");
    return makeGlobalRef(env, object);
}

jobject JNIHelper::getJObject(const std::string& className) {
    return getJObject(getJClass(className));
}

jclass JNIHelper::getJClass(const std::string& /*className*/) {
    return nullptr;
}

bool JNIHelper::clearException(JNIEnv* env, std::string_view during) {
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    logBridge(fmt::format("Java exception in {} Failed!", during));
    // Prints the pending exception, so it must come before the clear. Most JNI calls are not
    // allowed while one is pending.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}
