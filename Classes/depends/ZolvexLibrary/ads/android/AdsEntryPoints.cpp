// The native methods of the Java ads class. Its two editions differ only in their package.
#include "Classes/depends/ZolvexLibrary/ads/android/QMAdsManagerJNI.h"

namespace {

QMAdsManagerJNI& bridge() {
    return *QMAdsManagerJNI::getInstance();
}

std::string failureText(JNIEnv* env, jstring message) {
    return message != nullptr ? fromJavaString(env, message) : "error";
}

}  // namespace

extern "C" {

// The platform SDK's edition

JNIEXPORT jboolean JNICALL
Java_com_zolvex_library_velt_ads_ZVAdsManager_navtiveInit(JNIEnv* env, jobject object) {
    return bridge().init(env, object);
}

JNIEXPORT void JNICALL Java_com_zolvex_library_velt_ads_ZVAdsManager_onAdsLoaded(JNIEnv*, jobject,
                                                                                 jint type) {
    bridge().onAdsLoaded(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_library_velt_ads_ZVAdsManager_onAdsFailed(JNIEnv* env,
                                                                                 jobject, jint type,
                                                                                 jstring message) {
    bridge().onAdsLoadFailed(type, failureText(env, message));
}

JNIEXPORT void JNICALL Java_com_zolvex_library_velt_ads_ZVAdsManager_onAdsClicked(JNIEnv*, jobject,
                                                                                  jint type) {
    bridge().onAdsClicked(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_library_velt_ads_ZVAdsManager_onAdsExpanded(JNIEnv*, jobject,
                                                                                   jint type) {
    bridge().onAdsExpanded(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_library_velt_ads_ZVAdsManager_onAdsCollapsed(JNIEnv*,
                                                                                    jobject,
                                                                                    jint type) {
    bridge().onAdsCollapsed(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_library_velt_ads_ZVAdsManager_onAdsRewarded(
    JNIEnv* env, jobject, jstring name, jint amount, jboolean skipped) {
    bridge().onAdsRewarded(fromJavaString(env, name), amount, skipped != JNI_FALSE);
}

// The partner's edition

JNIEXPORT jboolean JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_navtiveInit(JNIEnv* env,
                                                                                 jobject object) {
    return bridge().init(env, object);
}

JNIEXPORT void JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_onAdsLoaded(JNIEnv*, jobject,
                                                                             jint type) {
    bridge().onAdsLoaded(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_onAdsFailed(JNIEnv* env, jobject,
                                                                             jint type,
                                                                             jstring message) {
    bridge().onAdsLoadFailed(type, failureText(env, message));
}

JNIEXPORT void JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_onAdsClicked(JNIEnv*, jobject,
                                                                              jint type) {
    bridge().onAdsClicked(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_onAdsExpanded(JNIEnv*, jobject,
                                                                               jint type) {
    bridge().onAdsExpanded(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_onAdsCollapsed(JNIEnv*, jobject,
                                                                                jint type) {
    bridge().onAdsCollapsed(type);
}

JNIEXPORT void JNICALL Java_com_zolvex_libtavik_ads_ZVAdsManager_onAdsRewarded(JNIEnv* env, jobject,
                                                                               jstring name,
                                                                               jint amount,
                                                                               jboolean skipped) {
    bridge().onAdsRewarded(fromJavaString(env, name), amount, skipped != JNI_FALSE);
}

JNIEXPORT void JNICALL
Java_com_zolvex_libtavik_ads_ZVAdsManager_onExitCallback(JNIEnv*, jobject, jboolean confirmed) {
    bridge().onExitCallback(confirmed != JNI_FALSE);
}

}  // extern "C"
