/*
 * Binds the Java object that shows the legal texts and calls one of its methods per request.
 * `nativeInit` has to come first, as it sets up `JNIHelper` and registers the object. The login
 * dialog is the one request with an answer and a callback, which waits in a slot until Java's
 * `onAcceptPrivacy` takes it out and runs it.
 */
#include "Classes/depends/ZolvexLibrary/privacy/android/ZVPrivacyManagerJNI.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"

#include <array>

namespace {

constexpr JavaMethod kShowLoginDialog{"showLoginPrivacyDialog", "()Z",
                                      "JNI get Java method _methodShowLoginPrivacyDialog Failed!"};
constexpr JavaMethod kShowPrivacy{"showPrivacyDetail", "()V",
                                  "JNI get Java method _methodShowPrivacyDetail Failed!"};
constexpr JavaMethod kShowAgreement{"showUserProtocolDetail", "()V",
                                    "JNI get Java method _methodShowUserProtocolDetail Failed!"};
constexpr JavaMethod kShowKidsPrivacy{"showKidsPrivacyDetail", "()V",
                                      "JNI get Java method _methodShowKidsPrivacyDetail Failed!"};
constexpr JavaMethod kShowKidsAgreement{
    "showKidsUserProtocolDetail", "()V",
    "JNI get Java method _methodShowKidsUserProtocolDetail Failed!"};

constexpr std::array kMethods{&kShowLoginDialog, &kShowPrivacy, &kShowAgreement, &kShowKidsPrivacy,
                              &kShowKidsAgreement};
// The order of `kMethods` matters, because lookup stops at the first missing method and only those
// before it stay usable. Without `showKidsPrivacyDetail`, the first three work, while both
// requests for kids do nothing, even if Java has the last one.
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::UseEarlierMethods,
                               "initial JNI Privacy class Failed!",
                               "Cache JNI Privacy jobject Java Failed!"};

}  // namespace

bool ZVPrivacyManagerJNI::init(JNIEnv* env, jobject object) {
    logBridge("ZVPrivacyManagerJNI::init");
    // The more-games bridge does not do this itself and counts on a bridge such as this one.
    JNIHelper::init(env);
    return bind(env, object, kService);
}

bool ZVPrivacyManagerJNI::showLoginPrivacyDialog(std::function<void()> onAccept) {
    if (onAccept) {
        // Stored before Java is asked, since the player's acceptance arrives on another thread and
        // may overtake the return of `ask`.
        acceptCallback_ = std::move(onAccept);
    }
    return ask(kShowLoginDialog, false);
}

void ZVPrivacyManagerJNI::showPrivacyDetail() const {
    call(kShowPrivacy);
}

void ZVPrivacyManagerJNI::showUserProtocolDetail() const {
    call(kShowAgreement);
}

void ZVPrivacyManagerJNI::showKidsPrivacyDetail() const {
    call(kShowKidsPrivacy);
}

void ZVPrivacyManagerJNI::showKidsUserProtocolDetail() const {
    call(kShowKidsAgreement);
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_zolvex_privacy_ZVPrivacyManager_nativeInit(JNIEnv* env,
                                                                               jobject object) {
    return ZVPrivacyManagerJNI::getInstance()->init(env, object);
}

// Running the callback empties its slot, so a second report of acceptance finds nothing to call.
JNIEXPORT void JNICALL Java_com_zolvex_privacy_ZVPrivacyManager_onAcceptPrivacy(JNIEnv*, jobject) {
    ZVPrivacyManagerJNI::getInstance()->onAcceptPrivacy();
}

}  // extern "C"
