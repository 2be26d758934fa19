// Alerts, the photo album, store pages and facts about the device. Make one where it is needed:
//
//     QMSystemFunction().popAlertDialog("保存成功!", "");
//
// Until Java has registered, requests do nothing and questions answer false, 0 or "", except the
// network and tablet checks, which answer true.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
}

enum class NewsBlastMode { Launch, Resume };

class QMSystemFunction {
public:
    // The stored setting that holds the path of the photo saved last.
    static constexpr const char* kLastPhotoKey = "ShareAndroid";

    // `second` is the caption of a cancel button; an empty one means none.
    void popAlertDialog(const std::string& message, const std::string& second);
    // Does nothing.
    void makeToast(const std::string& message);

    // Asks for permission, then writes the image as a PNG without alpha into `folder` under the
    // storage path, and tells `done` on the main thread whether that worked. The image is held
    // until then. A second request replaces one that still waits for its permission.
    void saveToAlbum(std::shared_ptr<const engine::Image> image, std::function<void(bool)> done,
                     const std::string& folder);
    void refreshDCIM(const std::string& path);
    std::string getSDCardPath();
    // The number of files in a folder of the assets.
    int listAssetFiles(const std::string& folder);

    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    std::string getAppVersionString();
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();

    // Opens the store page. `onResult` is kept, and runs ON JAVA'S THREAD at every rating result.
    void go2MarketDetail(std::function<void()> onResult);
    void rateUs();
    void rating();
    void showMoreGame();
    void showPrivacy();
    void showICPPage();
    void showNewsBlast(NewsBlastMode mode);
    void contactUs();
    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath);
};
