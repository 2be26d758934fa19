/*
 * Describes the methods of the Java analytics object and calls them by those descriptions. Java
 * starts the exchange through `nativeInit`, which makes `init` remember the VM and bind the
 * object. After that the methods pass their arguments to `call` or `ask` with the matching
 * description.
 */
#include "Classes/depends/ZolvexLibrary/analytics/android/AnalyticsJNI.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"

#include <array>

namespace {

constexpr JavaMethod kSendEvent{
    .name = "sendEvent",
    .signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
    .lookupFailure = "JNI get Java method sendEvent(String, String) Failed!",
    .callTrace = "AnalyticsJNI::sendEvent(std::string eventName, std::string value)"};
// Shares its Java name with `kSendEvent`, so the signature alone picks the overload. Ids are
// stored by the address of the description, which keeps the two apart.
constexpr JavaMethod kSendDetailedEvent{
    "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V",
    "JNI get Java method sendEvent(String, HashMap) Failed!"};
constexpr JavaMethod kSetDebugMode{"setDebugMode", "(Z)V",
                                   "JNI get Java method setDubugMode Failed!"};
constexpr JavaMethod kEndSession{"endSession", "()V", "JNI get Java method endSession Failed!"};
constexpr JavaMethod kGetDebugMode{"getDebugMode", "()Z",
                                   "JNI get Java method getDebugMode Failed!"};

// The order matters, because lookup stops at the first method that Java lacks. If `setDebugMode`
// were missing, both `sendEvent` forms would still work, but `endSession` and `getDebugMode` would
// stay unbound even if Java had them.
constexpr std::array kMethods{&kSendEvent, &kSendDetailedEvent, &kSetDebugMode, &kEndSession,
                              &kGetDebugMode};
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::UseEarlierMethods,
                               "initial JNI Analytics class Failed!",
                               "Cache JNI Analytics jobject Java Failed!"};

}  // namespace

bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    logBridge("AnalyticsJNI::init");
    // Later calls get their `JNIEnv` from the VM remembered here, whichever thread they run on.
    JNIHelper::init(env);
    return bind(env, object, kService);
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) const {
    // The Java method takes three strings, so the third is filled with an empty one to match the
    // signature.
    call(kSendEvent, {name, value, ""});
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value,
                             const TextMap& details) const {
    logBridge("AnalyticsJNI::sendEvent(std::string eventName, std::string value)2");
    call(kSendDetailedEvent, {name, value, &details});
}

void AnalyticsJNI::setDebugMode(bool debug) const {
    call(kSetDebugMode, {debug});
}

bool AnalyticsJNI::getDebugMode() const {
    return ask(kGetDebugMode, false);
}

void AnalyticsJNI::endSession() const {
    call(kEndSession);
}

// The JVM finds this function by its name, which spells the Java package, class and method, so a
// rename on one side breaks the link. A false result can still leave the earlier methods usable.
extern "C" JNIEXPORT jboolean JNICALL
Java_com_zolvex_library_analyticssdk_QMAnalytics_nativeInit(JNIEnv* env, jobject object) {
    return AnalyticsJNI::getInstance()->init(env, object);
}
