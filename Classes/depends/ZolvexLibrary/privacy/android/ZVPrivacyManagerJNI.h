// The bridge behind `ZVPrivacyManager`.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"
#include "Classes/depends/ZolvexLibrary/jni/ResultSlot.h"

// Joins a private `JavaBridge`, which reaches the Java object, with one slot for the callback that
// awaits the player's acceptance.
class ZVPrivacyManagerJNI : public LastingSingleTon<ZVPrivacyManagerJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    // An empty `onAccept` leaves the callback set before in place.
    bool showLoginPrivacyDialog(std::function<void()> onAccept);
    void showPrivacyDetail() const;
    void showUserProtocolDetail() const;
    void showKidsPrivacyDetail() const;
    void showKidsUserProtocolDetail() const;

    // On Java's thread.
    void onAcceptPrivacy() { acceptCallback_.callOnce(); }

private:
    ResultSlot<> acceptCallback_;
};
