// The shape that every bridge to a Java service shares.
//
// A bridge describes its Java class in a table, calls `bind` when the Java object registers, and
// turns each of its operations into one `call` or `ask`:
//
//     constexpr JavaMethod kHasMoreGame{"hasMoreGame", "()Z", "no hasMoreGame!"};
//     bool MyBridge::hasMoreGame() const { return ask(kHasMoreGame, false); }
//
// Until then, and whenever a method is missing or throws, a call does nothing and a question gets
// its neutral answer. Java may register, again too, on any thread while a call is under way: each
// call keeps the registration that it started with.
#pragma once

#include "Classes/depends/ZolvexLibrary/jni/JavaValues.h"

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// A Java method and the log lines about it; a null line is not written.
struct JavaMethod {
    const char* name;
    const char* signature;
    const char* lookupFailure;
    const char* callFailure = nullptr;
    const char* callTrace = nullptr;
};

struct JavaService {
    // What becomes of a Java object that lacks a method.
    enum class IfIncomplete { UseEarlierMethods, Refuse };

    // In the order of lookup, which stops at the first that is missing.
    std::span<const JavaMethod* const> methods;
    IfIncomplete ifIncomplete;
    const char* classFailure;
    const char* objectFailure;
    const char* keptTrace = nullptr;
};

class JavaBridge {
protected:
    using Argument = std::variant<bool, int, std::string_view, const TextMap*>;
    using Arguments = std::initializer_list<Argument>;

    // Answers whether every method was found.
    bool bind(JNIEnv* env, jobject object, const JavaService& service);
    bool has(const JavaMethod& method) const;

    void call(const JavaMethod& method, Arguments arguments = {}) const {
        invoke(method, arguments);
    }

    // T is the C++ twin of the method's result type.
    template <class T>
    T ask(const JavaMethod& method, T neutral, Arguments arguments = {}) const {
        const Result result = invoke(method, arguments);
        const T* answer = std::get_if<T>(&result);
        return answer != nullptr ? *answer : neutral;
    }

private:
    struct Registration;
    using Result = std::variant<std::monostate, bool, int, std::int64_t, float, std::string>;

    Result invoke(const JavaMethod& method, Arguments arguments) const;
    static jvalue toJava(JNIEnv* env, const Argument& argument);
    static Result dispatch(JNIEnv* env, jobject object, const JavaMethod& method, jmethodID id,
                           const jvalue* values);
    std::shared_ptr<const Registration> registration() const;

    mutable std::mutex mutex_;
    std::shared_ptr<const Registration> registration_;
};
