/*
 * Binds a Java object to a table of method descriptions and calls those methods from any thread.
 * `bind` builds a complete `Registration` before swapping it in under the lock. `invoke` takes a
 * shared copy of the current one, turns the arguments into Java values and lets `dispatch` choose
 * the JNI call by the signature. A method without an id, a thread without an `env` or a Java
 * exception gives an empty result.
 */
#include "Classes/depends/ZolvexLibrary/jni/JavaBridge.h"

#include "Classes/depends/ZolvexLibrary/jni/BridgeLog.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"

#include <map>
#include <vector>

// A Java object with the ids of its methods. It does not change once a bridge holds it.
struct JavaBridge::Registration {
    Registration() = default;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    // May run on whichever thread lets go of the last copy, so the `env` is fetched for that
    // thread. References that were never made are null and are skipped.
    ~Registration() {
        JNIHelper::deleteGlobalRef(object);
        JNIHelper::deleteGlobalRef(type);
    }

    bool keep(JNIEnv* env, jobject given, const JavaService& service) {
        type = static_cast<jclass>(
            JNIHelper::makeGlobalRef(env, given != nullptr ? env->GetObjectClass(given) : nullptr));
        if (type == nullptr) {
            logBridge(service.classFailure);
            return false;
        }
        // Does not use `makeGlobalRef`, which would delete the local reference that belongs to the
        // caller.
        object = env->NewGlobalRef(given);
        if (object == nullptr) {
            logBridge(service.objectFailure);
            return false;
        }
        if (service.keptTrace != nullptr) {
            logBridge(service.keptTrace);
        }
        return true;
    }

    bool lookUp(JNIEnv* env, const JavaService& service) {
        for (const JavaMethod* method : service.methods) {
            jmethodID id = env->GetMethodID(type, method->name, method->signature);
            // A missing method leaves a Java exception pending, so the clearing comes first in the
            // test and runs on each lookup. Ids found before the miss are kept.
            if (JNIHelper::clearException(env, method->name) || id == nullptr) {
                logBridge(method->lookupFailure);
                return false;
            }
            // The key is the address of the description, so a call must use the same object that
            // the service table lists.
            ids[method] = id;
        }
        return true;
    }

    jclass type = nullptr;
    jobject object = nullptr;
    std::map<const JavaMethod*, jmethodID> ids;
};

bool JavaBridge::bind(JNIEnv* env, jobject object, const JavaService& service) {
    auto fresh = std::make_shared<Registration>();
    if (!fresh->keep(env, object, service)) {
        // Without an object nothing is swapped, and an earlier registration stays in use.
        return false;
    }
    const bool complete = fresh->lookUp(env, service);
    if (!complete && service.ifIncomplete == JavaService::IfIncomplete::Refuse) {
        // The swap below still happens, so a refused registration also removes the earlier one.
        fresh.reset();
    }
    // Guards only the swap, not the lookups. Calls already under way hold their own copy, so the
    // old object lives until they finish.
    const std::scoped_lock lock(mutex_);
    registration_ = std::move(fresh);
    return complete;
}

bool JavaBridge::has(const JavaMethod& method) const {
    // False before any registration, and also for methods listed after the first one that was
    // missing.
    const auto current = registration();
    return current && current->ids.contains(&method);
}

std::shared_ptr<const JavaBridge::Registration> JavaBridge::registration() const {
    const std::scoped_lock lock(mutex_);
    return registration_;
}

JavaBridge::Result JavaBridge::invoke(const JavaMethod& method, Arguments arguments) const {
    // The copy keeps the object and its ids alive through the call. The lock is already released
    // by then, so Java may call back into this bridge without a deadlock.
    const auto current = registration();
    // The thread is attached only if the method has an id.
    JNIEnv* env = current && current->ids.contains(&method) ? JNIHelper::getJNIEnv() : nullptr;
    if (env == nullptr) {
        if (method.callFailure != nullptr) {
            logBridge(method.callFailure);
        }
        return {};
    }
    if (method.callTrace != nullptr) {
        logBridge(method.callTrace);
    }
    // Strings and maps made below are local references, which a thread attached from native code
    // does not free by returning to Java. The frame is opened before them and lasts until the
    // result has been converted.
    const LocalFrame frame(env);
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(toJava(env, argument));
    }
    return dispatch(env, current->object, method, current->ids.at(&method), values.data());
}

jvalue JavaBridge::toJava(JNIEnv* env, const Argument& argument) {
    // A `jvalue` is a union, so the member set must be the one that the signature names at that
    // position. JNI does not check this: a `bool` fits "Z", an `int` fits "I", and text or a map
    // fits an object type.
    jvalue value{};
    if (const auto* flag = std::get_if<bool>(&argument)) {
        value.z = *flag ? JNI_TRUE : JNI_FALSE;
    } else if (const auto* number = std::get_if<int>(&argument)) {
        value.i = *number;
    } else if (const auto* text = std::get_if<std::string_view>(&argument)) {
        value.l = toJavaString(env, *text);
    } else {
        value.l = toJavaMap(env, *std::get<const TextMap*>(argument));
    }
    return value;
}

JavaBridge::Result JavaBridge::dispatch(JNIEnv* env, jobject object, const JavaMethod& method,
                                        jmethodID id, const jvalue* values) {
    Result result;
    jobject text = nullptr;
    // A signature ends with its result type.
    switch (std::string_view(method.signature).back()) {
        case 'V':
            env->CallVoidMethodA(object, id, values);
            break;
        case 'Z':
            result = env->CallBooleanMethodA(object, id, values) == JNI_TRUE;
            break;
        case 'I':
            result = env->CallIntMethodA(object, id, values);
            break;
        case 'J':
            // Converted explicitly, so that the result holds a 64-bit integer whatever type
            // `jlong` is on the platform.
            result = std::int64_t{env->CallLongMethodA(object, id, values)};
            break;
        case 'F':
            result = env->CallFloatMethodA(object, id, values);
            break;
        // Object types end in ";", as in "()Ljava/lang/String;", and land here. The object is read
        // as a string, so a described method may return no other kind.
        default:
            text = env->CallObjectMethodA(object, id, values);
    }
    // After an exception the returned value means nothing, so it is dropped. The clearing must
    // also come before the string is read.
    if (JNIHelper::clearException(env, method.name)) {
        return {};
    }
    // A null string from Java leaves the result empty, as for a void method.
    if (text != nullptr) {
        return fromJavaString(env, text);
    }
    return result;
}
