// The bridge behind `QMAnalysis`.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"

// Offers the bound Java analytics object as typed C++ calls. `init` sets the binding, and the
// const methods only use it, so they can be called again and again without registering anew.
class AnalyticsJNI : public LastingSingleTon<AnalyticsJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& name, const std::string& value) const;
    void sendEvent(const std::string& name, const std::string& value, const TextMap& details) const;
    void setDebugMode(bool debug) const;
    bool getDebugMode() const;
    void endSession() const;
};
