/*
 * Carries a saved photo's path to Java and the outcome back. `nativeInit` sets up `JNIHelper` and
 * binds the Java object with its single method, after which `shareWithImage` can reach it. Java
 * reports a code through `nativeNetworkResult`, which goes on to the callback slot of
 * `QMSocialNetwork`.
 */
#include "Classes/depends/ZolvexLibrary/social/android/QMSocialNetworkJNI.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"
#include "Classes/depends/ZolvexLibrary/social/QMSocialNetwork.h"

#include <array>

namespace {

constexpr JavaMethod kShare{"shareWithImage", "(Ljava/lang/String;)V",
                            "JNI get Java method shareWithImage(String) Failed!"};

constexpr std::array kMethods{&kShare};
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::UseEarlierMethods,
                               "initial JNI SocialNetwork class Failed!",
                               "Cache JNI jobject Java Failed!"};

}  // namespace

bool QMSocialNetworkJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::init(env);
    return bind(env, object, kService);
}

void QMSocialNetworkJNI::shareWithImage(const std::string& path) const {
    // The argument is a view of `path`, not a copy, so the string has to outlive the call, as it
    // does here.
    call(kShare, {path});
}

void QMSocialNetworkJNI::onNetworkResult(int code) const {
    constexpr const char* kTrace = "QMSocialNetworkJNI::onNetworkResult";
    logBridge(kTrace);
    // The second log line tells that a callback was set and has run.
    if (QMSocialNetwork::getInstance()->shareResultCallback.call(code)) {
        logBridge(kTrace);
    }
}

extern "C" {

// JNI writes an underscore within a Java name as `_1`, so this is the package `social_network`.
JNIEXPORT jboolean JNICALL Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit(
    JNIEnv* env, jobject object) {
    return QMSocialNetworkJNI::getInstance()->init(env, object);
}

JNIEXPORT void JNICALL
Java_com_common_android_social_1network_SocialNetworkCenter_nativeNetworkResult(JNIEnv*, jobject,
                                                                                jint code) {
    QMSocialNetworkJNI::getInstance()->onNetworkResult(code);
}

}  // extern "C"
