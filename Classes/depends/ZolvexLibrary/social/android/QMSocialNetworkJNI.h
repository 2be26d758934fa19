// The bridge behind `QMSocialNetwork`.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"

// Sends shares out and takes results in, but stores no callback itself: results go to the slot of
// `QMSocialNetwork`.
class QMSocialNetworkJNI : public LastingSingleTon<QMSocialNetworkJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    void shareWithImage(const std::string& path) const;

    // On Java's thread.
    void onNetworkResult(int code) const;
};
