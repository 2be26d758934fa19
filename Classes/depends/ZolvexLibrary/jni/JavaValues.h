// Texts and maps on their way to and from Java.
//
// JNI's own "UTF" functions speak a dialect that mangles NUL and every character beyond 16 bits,
// so text goes through Java's real UTF-8 codec. What is returned is a local reference.
#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <string_view>

using TextMap = std::map<std::string, std::string>;

jstring toJavaString(JNIEnv* env, std::string_view text);
// A null string gives an empty text.
std::string fromJavaString(JNIEnv* env, jobject text);
// A java.util.HashMap.
jobject toJavaMap(JNIEnv* env, const TextMap& entries);

// Releases every local reference made during its life. The game's thread never returns to Java,
// so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv* env_;
    bool pushed_;
};
