/*
 * Offers the device's services to the game, mostly by handing each request to the current
 * `SystemFunctionManager`. The bridge is fetched anew for each use, because Java may have it
 * replaced. Saving a photo is the longer path: `saveToAlbum` asks for permission, its callback
 * gets a file name from `newPhotoPath`, and `writePhoto` stores the path, writes the file, reports
 * and asks for a gallery refresh.
 */
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"

#include "Classes/component/helper/FileUtility.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/android/SystemFunctionManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <string_view>

using namespace engine;

namespace {

// The shared pointer keeps the bridge alive through the call, even if another thread swaps it out
// meanwhile.
std::shared_ptr<SystemFunctionManager> bridge() {
    return SystemFunctionManager::getInstance();
}

constexpr std::string_view kPhotoEnding = ".png";

// A photo is named for the millisecond when it was taken.
bool isPhotoName(std::string_view name) {
    // The size test turns away a bare ".png", which would pass below, as `all_of` is true for an
    // empty range. So "1700000000000.png" is a photo's name, while "cat.png" and ".png" are not.
    if (!name.ends_with(kPhotoEnding) || name.size() == kPhotoEnding.size()) {
        return false;
    }
    name.remove_suffix(kPhotoEnding.size());
    return std::ranges::all_of(name, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// Empty when Java knows of no storage. The drafts of photos whose saving was cut short are
// cleared from the folder first, so that the player never finds them among the pictures.
std::string newPhotoPath(const std::string& folder) {
    const std::string storage = bridge()->getSdCardPath();
    if (storage.empty()) {
        return {};
    }
    const std::string photos = storage + "/" + folder;
    FileUtility::createDirectory(photos);
    removeAbandonedDraftsIn(photos, isPhotoName);
    // With storage "/sdcard" and folder "share", a photo taken at millisecond 1700000000000 gets
    // "/sdcard/share/1700000000000.png". The name must keep to what `isPhotoName` accepts, or its
    // abandoned drafts would no longer be recognised.
    return fmt::format("{}/{}{}", photos, wallClock().milliseconds(), kPhotoEnding);
}

void writePhoto(const Image& image, const std::string& path,
                const std::function<void(bool)>& done) {
    // Has to come before `done`: `QMSocialNetwork` reads this setting inside that callback to
    // learn the path.
    settings().setString(QMSystemFunction::kLastPhotoKey, path);
    done(image.savePng(path, Image::Channels::Rgb));
    QMSystemFunction().refreshDCIM(path);
    logInfo("151515  QMSystemFunction");
}

}  // namespace

void QMSystemFunction::popAlertDialog(const std::string& message, const std::string& second) {
    bridge()->popAlertDialog(message, second);
}

void QMSystemFunction::makeToast(const std::string& /*message*/) {}

void QMSystemFunction::saveToAlbum(std::shared_ptr<const Image> image,
                                   std::function<void(bool)> done, const std::string& folder) {
    // From here on `done` is called without a test, and calling an empty `std::function` would
    // throw.
    if (!done) {
        done = [](bool /*saved*/) {};
    }
    // The lambda owns the image, the callback and the folder name, because the player may answer
    // long after this method has returned.
    bridge()->requestStoragePermission(
        [image = std::move(image), done = std::move(done), folder](bool granted) {
            // A refusal, a null image and a missing storage all end in an empty path, so one
            // branch reports them. In the first two cases `newPhotoPath` is not called, and no
            // folder is made.
            const std::string path = granted && image ? newPhotoPath(folder) : "";
            if (path.empty()) {
                logInfo("saveToAlbum----》false");
                done(false);
            } else {
                writePhoto(*image, path, done);
            }
        });
}

void QMSystemFunction::refreshDCIM(const std::string& path) {
    logInfo("virtual void QMSystemFunction::refreshDCIM(const string&)");
    bridge()->refreshDCIM(path);
}

std::string QMSystemFunction::getSDCardPath() {
    return bridge()->getSdCardPath();
}

int QMSystemFunction::listAssetFiles(const std::string& folder) {
    return bridge()->listAssetFiles(folder);
}

bool QMSystemFunction::checkNetworkAvailable() {
    return bridge()->checkNetworkAvailable();
}

bool QMSystemFunction::isTablet() {
    return bridge()->isTabletAvailable();
}

float QMSystemFunction::densityScale() {
    return bridge()->densityScale();
}

std::string QMSystemFunction::getAppVersionString() {
    return bridge()->getAppVersionString();
}

void QMSystemFunction::setMultipleTouchEnabled(bool enabled) {
    bridge()->setMultipleTouchEnabled(enabled);
}

bool QMSystemFunction::isMultipleTouchEnabled() {
    return bridge()->isMultipleTouchEnabled();
}

void QMSystemFunction::go2MarketDetail(std::function<void()> onResult) {
    bridge()->go2MarketDetail(std::move(onResult));
}

void QMSystemFunction::rateUs() {
    bridge()->rateUs();
}

void QMSystemFunction::rating() {
    bridge()->rating();
}

void QMSystemFunction::showMoreGame() {
    bridge()->showMoreGame();
}

void QMSystemFunction::showPrivacy() {
    bridge()->showPrivacy();
}

void QMSystemFunction::showICPPage() {
    bridge()->showICPPage();
}

// The mode makes no difference: `Launch` and `Resume` lead to the same Java call.
void QMSystemFunction::showNewsBlast(NewsBlastMode /*mode*/) {
    logInfo("virtual void QMSystemFunction::showNewsBlast(NewsBlastMode)");
    bridge()->doNewsBlast();
}

void QMSystemFunction::contactUs() {
    bridge()->contactUs();
}

void QMSystemFunction::sendEmail(const std::string& subject, const std::string& body) {
    bridge()->sendEmail(subject, body);
}

void QMSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                           const std::string& picturePath) {
    bridge()->sendEmailAndFilePic(subject, body, picturePath);
}
