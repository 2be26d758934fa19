/*
 * Converts text and string maps between C++ and Java by way of Java's own String and HashMap
 * classes. The classes and method IDs are looked up once, on first use, and shared by later
 * conversions on whichever thread. A Java exception is cleared where it is checked, and a text
 * that fails becomes null or empty, so the caller can go on using JNI. Map conversion builds on
 * text conversion and frees its temporaries entry by entry.
 */
#include "Classes/depends/ZolvexLibrary/jni/JavaValues.h"

#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"

namespace {

constexpr jint kFrameCapacity = 16;

jclass keepClass(JNIEnv* env, const char* name) {
    return static_cast<jclass>(JNIHelper::makeGlobalRef(env, env->FindClass(name)));
}

// What we use of Java's own library, which every VM has.
struct JavaLibrary {
    // Members are initialised in declaration order, so `string` and `hashMap` must stand before
    // the method IDs looked up in them. The classes and the charset name are global references,
    // because local ones would die with the frame or native call that made them.
    explicit JavaLibrary(JNIEnv* env)
        : string(keepClass(env, "java/lang/String")),
          decode(env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V")),
          encode(env->GetMethodID(string, "getBytes", "(Ljava/lang/String;)[B")),
          utf8(JNIHelper::makeGlobalRef(env, env->NewStringUTF("UTF-8"))),
          hashMap(keepClass(env, "java/util/HashMap")),
          newMap(env->GetMethodID(hashMap, "<init>", "()V")),
          put(env->GetMethodID(hashMap, "put",
                               "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;")) {}

    jclass string;
    jmethodID decode;
    jmethodID encode;
    jobject utf8;
    jclass hashMap;
    jmethodID newMap;
    jmethodID put;
};

const JavaLibrary& library(JNIEnv* env) {
    static const JavaLibrary instance(env);
    return instance;
}

}  // namespace

jstring toJavaString(JNIEnv* env, std::string_view text) {
    const JavaLibrary& java = library(env);
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (JNIHelper::clearException(env, "NewByteArray")) {
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jobject string = env->NewObject(java.string, java.decode, bytes, java.utf8);
    JNIHelper::clearException(env, "new String");
    // Freed by hand, as no frame is opened here: the string is the one reference left to the
    // caller.
    env->DeleteLocalRef(bytes);
    return static_cast<jstring>(string);
}

std::string fromJavaString(JNIEnv* env, jobject text) {
    if (text == nullptr) {
        return {};
    }
    const JavaLibrary& java = library(env);
    const LocalFrame frame(env);
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, java.encode, java.utf8));
    if (JNIHelper::clearException(env, "String.getBytes")) {
        return {};
    }
    const jsize length = env->GetArrayLength(bytes);
    std::string result(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jobject toJavaMap(JNIEnv* env, const TextMap& entries) {
    const JavaLibrary& java = library(env);
    jobject map = env->NewObject(java.hashMap, java.newMap);
    if (JNIHelper::clearException(env, "new HashMap")) {
        return nullptr;
    }
    for (const auto& [key, value] : entries) {
        // A frame per entry keeps a large map from filling the local reference table. `map` was
        // made outside it and survives.
        const LocalFrame frame(env);
        env->CallObjectMethod(map, java.put, toJavaString(env, key), toJavaString(env, value));
        JNIHelper::clearException(env, "HashMap.put");
    }
    return map;
}

LocalFrame::LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kFrameCapacity) == 0) {
    JNIHelper::clearException(env, "PushLocalFrame");
}

LocalFrame::~LocalFrame() {
    // Popping after a failed push would release the references of an outer frame.
    if (pushed_) {
        env_->PopLocalFrame(nullptr);
    }
}
