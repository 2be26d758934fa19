// The bridge behind `QMAppBilling`.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"

// Gives typed access to the bound Java object. `init` must have run before the const methods can
// get real answers from Java.
class IAPBillingVelt : public LastingSingleTon<IAPBillingVelt>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    bool getSwitchState(const std::string& key) const;
    bool showRatingntrance() const;
    void showUserCenter() const;
    void showNuvoMoreGame() const;
    std::int64_t getServerTimeVelt() const;
};
