/*
 * Describes and calls the methods of a Java object that offers server time, switches and a few
 * screens. Java registers the object through `nativeInit`; `init` then stores the VM and binds the
 * object. Questions go through `ask` with a fallback answer, and plain requests go through `call`.
 */
#include "Classes/depends/ZolvexLibrary/billing/android/IAPBillingVelt.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"

#include <array>

namespace {

constexpr JavaMethod kGetServerTime{"getServerTime", "()J", "get method_getServerTime id Failed!"};
// The Java name is spelled differently from the C++ method. Lookup uses this string, so it has to
// match the Java class letter for letter.
constexpr JavaMethod kShowRatingEntrance{"showRatingentrance", "()Z",
                                         "get method_showRatingntrance id Failed!"};
constexpr JavaMethod kShowMoreGame{.name = "showNuvoMoreGame",
                                   .signature = "()V",
                                   .lookupFailure = "get method_showNuvoMoreGame id Failed!",
                                   .callTrace = "JNI-------------->method_showNuvoMoreGame"};
constexpr JavaMethod kShowUserCenter{.name = "showUserCenter",
                                     .signature = "()V",
                                     .lookupFailure = "get method_showUserCenterid Failed!",
                                     .callTrace = "JNI-------------->method_showUserCenter"};
constexpr JavaMethod kGetSwitchState{"getSwitchState", "(Ljava/lang/String;)Z",
                                     "get method_getSwitchState id Failed!"};

// Lookup follows this order and keeps what it found before the first miss. Without
// `showNuvoMoreGame`, the server time and the rating entrance would still work, but the user
// center and the switches would not.
constexpr std::array kMethods{&kGetServerTime, &kShowRatingEntrance, &kShowMoreGame,
                              &kShowUserCenter, &kGetSwitchState};
constexpr JavaService kService{kMethods, JavaService::IfIncomplete::UseEarlierMethods,
                               "get IAPBillingVelt class Failed!", "Cache stIABJava Failed!"};

}  // namespace

bool IAPBillingVelt::init(JNIEnv* env, jobject object) {
    logBridge("IAPBillingVelt::init");
    // Comes before `bind` because releasing a replaced registration also needs the VM.
    JNIHelper::init(env);
    return bind(env, object, kService);
}

bool IAPBillingVelt::getSwitchState(const std::string& key) const {
    return ask(kGetSwitchState, false, {key});
}

bool IAPBillingVelt::showRatingntrance() const {
    return ask(kShowRatingEntrance, false);
}

void IAPBillingVelt::showUserCenter() const {
    call(kShowUserCenter);
}

void IAPBillingVelt::showNuvoMoreGame() const {
    call(kShowMoreGame);
}

std::int64_t IAPBillingVelt::getServerTimeVelt() const {
    // The fallback is spelled as a 64-bit value to match what `dispatch` stores for a signature
    // ending in "J". A plain 0 would be an `int`.
    return ask(kGetServerTime, std::int64_t{0});
}

// The name must follow the Java package, class and method, since the JVM links by it. The answer
// is true only if every listed method was found.
extern "C" JNIEXPORT jboolean JNICALL
Java_com_zolvex_library_velt_ZVVelt_nativeInit(JNIEnv* env, jobject object) {
    return IAPBillingVelt::getInstance()->init(env, object);
}
