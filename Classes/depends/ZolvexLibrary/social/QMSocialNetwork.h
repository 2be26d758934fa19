// Shares a photo: saves it into the folder "share", then hands its path to the Java side.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/ResultSlot.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
}

class QMSocialNetwork : public LastingSingleTon<QMSocialNetwork> {
public:
    // Any other result is a success.
    static constexpr int kFailure = 0;

    // `done`, if set, runs on the main thread once the save has ended, well or badly.
    void shareWithImage(std::shared_ptr<const engine::Image> image, std::function<void()> done);

    // Assign a function, or nullptr. It gets every result: a failed save's on the main thread,
    // Java's ON JAVA'S THREAD.
    ResultSlot<int> shareResultCallback;

private:
    void onSaved(bool saved);
};
