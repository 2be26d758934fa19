/*
 * Shares a photo in two steps: `QMSystemFunction` saves it, then the Java bridge gets its path.
 * The save reports only success or failure, so the path travels through a stored setting.
 */
#include "Classes/depends/ZolvexLibrary/social/QMSocialNetwork.h"

#include "Classes/depends/ZolvexLibrary/social/android/QMSocialNetworkJNI.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

void QMSocialNetwork::shareWithImage(std::shared_ptr<const Image> image,
                                     std::function<void()> done) {
    auto afterSave = [this, done = std::move(done)](bool saved) {
        onSaved(saved);
        if (done) {
            done();
        }
    };
    QMSystemFunction().saveToAlbum(std::move(image), std::move(afterSave), "share");
}

void QMSocialNetwork::onSaved(bool saved) {
    if (!saved) {
        logInfo("shareWithImage--->2");
        // Java never hears of a failed save, so its result is made here.
        shareResultCallback.call(kFailure);
        return;
    }
    logInfo("shareWithImage--->1");
    // The save stores this path before it reports.
    const std::string path = settings().getString(QMSystemFunction::kLastPhotoKey);
    if (!path.empty()) {
        QMSocialNetworkJNI::getInstance()->shareWithImage(path);
    }
}
