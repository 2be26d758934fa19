/*
 * Bridges the game to the Java object for device services: requests and questions go out through
 * `call` and `ask`, and later results come in through the exported functions at the end. The
 * current bridge sits behind a mutex, and `destroy` replaces it rather than clearing it, so a
 * caller that holds the old one can finish. Permission results are posted to the main thread and
 * take their callback there, so those slots need no lock as long as requests come from that thread
 * too. A rating result is handled directly on Java's thread.
 */
#include "Classes/depends/ZolvexLibrary/systemfunction/android/SystemFunctionManager.h"

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/android/SystemFunctionMethods.h"
#include "engine/base/Scheduler.h"

using namespace systemMethods;

namespace {

// Starts out with an unregistered bridge, and `destroy` swaps in another, so `getInstance` never
// returns null.
struct CurrentBridge : LastingSingleTon<CurrentBridge> {
    std::mutex mutex;
    std::shared_ptr<SystemFunctionManager> bridge = std::make_shared<SystemFunctionManager>();
};

}  // namespace

std::shared_ptr<SystemFunctionManager> SystemFunctionManager::getInstance() {
    const std::scoped_lock lock(CurrentBridge::getInstance()->mutex);
    return CurrentBridge::getInstance()->bridge;
}

void SystemFunctionManager::destroy() {
    // Made outside the lock, which then covers the swap alone. After the swap `old` is the bridge
    // that was in use, and new callers get one that knows no Java object.
    auto old = std::make_shared<SystemFunctionManager>();
    {
        const std::scoped_lock lock(CurrentBridge::getInstance()->mutex);
        CurrentBridge::getInstance()->bridge.swap(old);
    }
    // The callbacks may hold engine objects, which only the main thread may let go of.
    engine::scheduler().post([old] {
        // With the slots emptied here, it no longer matters which thread drops the last reference
        // to `old`.
        old->ratingCallback_ = nullptr;
        old->albumPermissionCallback_ = nullptr;
        old->storagePermissionCallback_ = nullptr;
    });
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    logBridge("bool SystemFunctionManager::init(JNIEnv*, jobject)");
    JNIHelper::init(env);
    return bind(env, object, kService);
}

void SystemFunctionManager::popAlertDialog(const std::string& message,
                                           const std::string& second) const {
    // Both texts are lent as views, which stay valid because the caller's strings outlive the
    // call.
    call(kPopAlert, {message, second});
}

void SystemFunctionManager::makeToast(const std::string& message) const {
    call(kMakeToast, {message});
}

void SystemFunctionManager::requestStoragePermission(PermissionCallback onResult) {
    // Without the Java method no result would ever arrive, so the refusal is given at once, before
    // this method returns.
    if (!has(kRequestStorage)) {
        if (onResult) {
            onResult(false);
        }
        return;
    }
    // A new callback replaces one that still waits, which then never runs. An empty one leaves the
    // waiting callback in place.
    if (onResult) {
        logBridge("requestStoragePermission!");
        storagePermissionCallback_ = std::move(onResult);
    }
    call(kRequestStorage);
}

void SystemFunctionManager::checkAlbumPermission(PermissionCallback onResult) {
    // The callback is stored only if Java has the method that leads to an answer. Here an empty
    // function does clear the slot.
    if (has(kCheckAlbum)) {
        albumPermissionCallback_ = std::move(onResult);
    }
    call(kCheckAlbum);
}

void SystemFunctionManager::refreshDCIM(const std::string& path) const {
    call(kRefreshGallery, {path});
}

std::string SystemFunctionManager::getSdCardPath() const {
    // The neutral value also picks the result type, so it must be a `std::string`: a bare "" would
    // make `ask` look for a `const char*`, which no result holds.
    return ask(kGetStoragePath, std::string());
}

int SystemFunctionManager::listAssetFiles(const std::string& folder) const {
    return ask(kListAssets, 0, {folder});
}

bool SystemFunctionManager::checkNetworkAvailable() const {
    return ask(kCheckNetwork, true);
}

bool SystemFunctionManager::isTabletAvailable() const {
    return ask(kIsTablet, true);
}

float SystemFunctionManager::densityScale() const {
    // The suffix is needed, as 0.0 would ask for a double, and results hold only floats.
    return ask(kDensityScale, 0.0F);
}

std::string SystemFunctionManager::getAppVersionString() const {
    return ask(kGetVersion, std::string());
}

void SystemFunctionManager::setMultipleTouchEnabled(bool enabled) const {
    call(kSetMultipleTouch, {enabled});
}

bool SystemFunctionManager::isMultipleTouchEnabled() const {
    return ask(kIsMultipleTouch, false);
}

void SystemFunctionManager::go2MarketDetail(std::function<void()> onResult) {
    // An empty function keeps the earlier callback, and the store page is still requested.
    if (onResult && has(kGoToMarket)) {
        ratingCallback_ = std::move(onResult);
    }
    call(kGoToMarket);
}

void SystemFunctionManager::rateUs() const {
    call(kRateUs);
}

void SystemFunctionManager::rating() const {
    call(kRating);
}

void SystemFunctionManager::showMoreGame() const {
    call(kShowMoreGame);
}

void SystemFunctionManager::showPrivacy() const {
    call(kShowPrivacy);
}

void SystemFunctionManager::showICPPage() const {
    call(kShowIcpPage);
}

void SystemFunctionManager::doNewsBlast() const {
    call(kNewsBlast);
}

void SystemFunctionManager::contactUs() const {
    call(kContactUs);
}

void SystemFunctionManager::sendEmail(const std::string& subject, const std::string& body) const {
    call(kSendEmail, {subject, body});
}

void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject,
                                                 const std::string& body,
                                                 const std::string& picturePath) const {
    // The order must match the Java method's parameters: with three strings, a swap would go
    // unnoticed.
    call(kSendAssetPicture, {subject, body, picturePath});
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& picturePath) const {
    call(kSendFilePicture, {subject, body, picturePath});
}

void SystemFunctionManager::onAlbumPermissionResult(bool granted) {
    postPermission(&SystemFunctionManager::albumPermissionCallback_, granted);
}

void SystemFunctionManager::onStoragePermissionResult(bool granted) {
    postPermission(&SystemFunctionManager::storagePermissionCallback_, granted);
}

void SystemFunctionManager::postPermission(PermissionCallback SystemFunctionManager::*slot,
                                           bool granted) {
    // Only the choice of slot travels with the task, not the bridge. The bridge is looked up when
    // the task runs, so after a `destroy` in between, the callback of the old one is not called.
    engine::scheduler().post([slot, granted] {
        // Emptied first, so that the callback can make the next request.
        if (const PermissionCallback callback = std::exchange(*getInstance().*slot, nullptr)) {
            callback(granted);
        }
    });
}

extern "C" {

JNIEXPORT jboolean JNICALL
Java_com_common_android_systemfunction_QMSystemFunction_nativeInit(JNIEnv* env, jobject object) {
    logBridge(__func__);
    return SystemFunctionManager::getInstance()->init(env, object);
}

JNIEXPORT void JNICALL
Java_com_common_android_systemfunction_QMSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    // Java may register again afterwards: `nativeInit` then binds the fresh bridge.
    SystemFunctionManager::destroy();
}

JNIEXPORT void JNICALL
Java_com_common_android_systemfunction_QMSystemFunction_nativeOnRatingResult(JNIEnv*, jobject) {
    SystemFunctionManager::getInstance()->onRatingResult();
}

JNIEXPORT void JNICALL
Java_com_common_android_systemfunction_QMSystemFunction_nativeOnCheckAlbumPermissionResult(
    JNIEnv*, jobject, jboolean granted) {
    // A `jboolean` is a whole byte, so the test is against `JNI_FALSE`: any value but 0 counts as
    // granted.
    SystemFunctionManager::onAlbumPermissionResult(granted != JNI_FALSE);
}

JNIEXPORT void JNICALL
Java_com_common_android_systemfunction_QMSystemFunction_nativeOnRequestStoragePermissionResult(
    JNIEnv*, jobject, jboolean granted) {
    SystemFunctionManager::onStoragePermissionResult(granted != JNI_FALSE);
}

}  // extern "C"
