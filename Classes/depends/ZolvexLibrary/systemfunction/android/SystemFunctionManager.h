// The bridge behind `QMSystemFunction`. It counts as registered only with every method found.
#pragma once

#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"
#include "Classes/depends/ZolvexLibrary/jni/ResultSlot.h"

class SystemFunctionManager : private JavaBridge {
public:
    using PermissionCallback = std::function<void(bool granted)>;

    // Shared, because Java may destroy the bridge while another thread is inside a call.
    static std::shared_ptr<SystemFunctionManager> getInstance();
    // The next `getInstance` makes a new, unregistered bridge.
    static void destroy();

    bool init(JNIEnv* env, jobject object);

    void popAlertDialog(const std::string& message, const std::string& second) const;
    void makeToast(const std::string& message) const;

    void requestStoragePermission(PermissionCallback onResult);
    void checkAlbumPermission(PermissionCallback onResult);
    void refreshDCIM(const std::string& path) const;
    std::string getSdCardPath() const;
    int listAssetFiles(const std::string& folder) const;

    bool checkNetworkAvailable() const;
    bool isTabletAvailable() const;
    float densityScale() const;
    std::string getAppVersionString() const;
    void setMultipleTouchEnabled(bool enabled) const;
    bool isMultipleTouchEnabled() const;

    void go2MarketDetail(std::function<void()> onResult);
    void rateUs() const;
    void rating() const;
    void showMoreGame() const;
    void showPrivacy() const;
    void showICPPage() const;
    void doNewsBlast() const;
    void contactUs() const;
    void sendEmail(const std::string& subject, const std::string& body) const;
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                              const std::string& picturePath) const;
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath) const;

    // Results, on Java's thread. The permissions are passed on to the main thread.
    void onRatingResult() { ratingCallback_.call(); }
    static void onAlbumPermissionResult(bool granted);
    static void onStoragePermissionResult(bool granted);

private:
    static void postPermission(PermissionCallback SystemFunctionManager::*slot, bool granted);

    ResultSlot<> ratingCallback_;
    // These two belong to the main thread.
    PermissionCallback albumPermissionCallback_;
    PermissionCallback storagePermissionCallback_;
};
