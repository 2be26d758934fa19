/*
 * Starts a JVM inside the test process and drives the static methods of one Java class through
 * JNI. ScriptedHost's methods pass a Java method name and signature to the nested Java class,
 * which converts the arguments, makes the call and turns a Java exception into a C++ one. Calls
 * recorded in Java are fetched by calls() and gathered in calls_, which both wasCalled overloads
 * search.
 */
#include "tests/support/ScriptedHost.h"

#include "Classes/depends/ZolvexLibrary/jni/JavaValues.h"

#include <jni.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// Set once the host exists: the JVM is started only for the tests that need it.
ScriptedHost* startedHost = nullptr;

// The JVM only warns of most misuse of JNI. Here a warning ends the run.
jint JNICALL printOrAbort(FILE* /*stream*/, const char* format, va_list arguments) {
    // Longer output is cut to 1023 characters and a terminator, while the returned length is that
    // of the whole text, as vfprintf's would be.
    std::array<char, 1024> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    std::fputs(text.data(), stderr);
    const std::string_view line = text.data();
    if (line.starts_with("WARNING in native method") || line.starts_with("WARNING: JNI")) {
        std::abort();
    }
    return length;
}

// `read` of each element of a Java array.
template <class Read>
auto readArray(JNIEnv* env, jobject array, Read read) {
    auto* elements = static_cast<jobjectArray>(array);
    std::vector<decltype(read(env, array))> values;
    for (jsize i = 0; i < env->GetArrayLength(elements); ++i) {
        // One frame per element keeps a long array from piling up local references. What `read`
        // returns outlives the frame, so it must be a C++ value, not a Java reference.
        const LocalFrame frame(env);
        values.push_back(read(env, env->GetObjectArrayElement(elements, i)));
    }
    return values;
}

}  // namespace

// The JVM, and the static methods of partyday.testing.ScriptedHost.
class ScriptedHost::Java {
public:
    Java() {
        std::vector<std::string> texts{"-Xcheck:jni",
                                       "-XX:+UseSerialGC",
                                       "-XX:TieredStopAtLevel=1",
                                       "-XX:-UsePerfData",
                                       "-Xmx64m",
                                       "-Xrs",
                                       std::string("-Djava.class.path=") + PARTYDAY_CLASS_PATH,
                                       "-Dpartyday.assets=" + builtAssets()};
        std::string hookName = "vfprintf";
        std::vector<JavaVMOption> options{{hookName.data(), reinterpret_cast<void*>(printOrAbort)}};
        // The options only point into these strings, so neither `texts` nor `hookName` may change
        // or go away before JNI_CreateJavaVM returns.
        for (std::string& option : texts) {
            options.push_back({option.data(), nullptr});
        }
        // JNI_FALSE makes the start fail on an option the JVM does not know, instead of skipping
        // it.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        if (JNI_CreateJavaVM(&machine_, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            throw std::runtime_error("cannot start a JVM");
        }
        host_ = env->FindClass("partyday/testing/ScriptedHost");
        throwIfFailed("loading");
    }
    Java(const Java&) = delete;
    Java& operator=(const Java&) = delete;
    ~Java() { machine_->DestroyJavaVM(); }

    // `invoke` is the JNI function for the method's result type; texts are converted.
    template <class Result, class... Args>
    Result ask(Result (JNIEnv::*invoke)(jclass, jmethodID, ...), const char* name,
               const char* signature, const Args&... args) {
        // No frame is opened here, since an object result would die with it. The caller opens one
        // that lasts until it has read the result, as calls() does.
        const Result result = (env->*invoke)(host_, find(name, signature), toJava(args)...);
        throwIfFailed(name);
        return result;
    }

    template <class... Args>
    void call(const char* name, const char* signature, const Args&... args) {
        const LocalFrame frame(env);
        env->CallStaticVoidMethod(host_, find(name, signature), toJava(args)...);
        throwIfFailed(name);
    }

    JNIEnv* env = nullptr;

private:
    jmethodID find(const char* name, const char* signature) {
        // A wrong name or signature gives a null ID and a pending Java error; throwing here keeps
        // that null out of the call.
        jmethodID method = env->GetStaticMethodID(host_, name, signature);
        throwIfFailed(name);
        return method;
    }

    static jboolean toJava(bool flag) { return flag ? JNI_TRUE : JNI_FALSE; }
    jstring toJava(const std::string& text) const { return toJavaString(env, text); }
    jobjectArray toJava(const std::vector<std::string>& texts) const {
        const auto count = static_cast<jsize>(texts.size());
        jobjectArray array =
            env->NewObjectArray(count, env->FindClass("java/lang/String"), nullptr);
        for (jsize i = 0; i < count; ++i) {
            env->SetObjectArrayElement(array, i, toJava(texts[i]));
        }
        return array;
    }

    void throwIfFailed(const std::string& step) const {
        if (env->ExceptionCheck() == JNI_TRUE) {
            // Prints the Java stack trace and also clears the exception, without which few JNI
            // functions may be called.
            env->ExceptionDescribe();
            throw std::runtime_error("the scripted host failed in " + step);
        }
    }

    JavaVM* machine_ = nullptr;
    jclass host_ = nullptr;
};

ScriptedHost::ScriptedHost() : java_(std::make_unique<Java>()) {
    // The std::string matters: a plain char pointer would pick toJava(bool), because pointer to
    // bool is a built-in conversion and wins over the one to std::string.
    java_->call("loadLibrary", kTakesText, std::string(PARTYDAY_LIBRARY));
    startedHost = this;
}

ScriptedHost::~ScriptedHost() {
    // Runs before java_ is destroyed and the JVM with it, so resetIfStarted cannot reach a host
    // that is half gone.
    startedHost = nullptr;
}

ScriptedHost& ScriptedHost::get() {
    static ScriptedHost host;
    return host;
}

void ScriptedHost::resetIfStarted() {
    // Asks the pointer rather than get(), which would start the JVM just to reset it.
    if (startedHost != nullptr) {
        startedHost->java_->call("reset", "()V");
        startedHost->calls_.clear();
    }
}

void ScriptedHost::registerServices(AdsEdition edition) {
    java_->call("registerServices", "(Z)V", edition == AdsEdition::Partner);
}

bool ScriptedHost::tell(const std::string& topic, const std::string& answer) {
    const LocalFrame frame(env());
    return java_->ask(&JNIEnv::CallStaticBooleanMethod, "tell",
                      "(Ljava/lang/String;Ljava/lang/String;)Z", topic, answer) == JNI_TRUE;
}

void ScriptedHost::setStorageFolder(const std::string& path) {
    java_->call("setStorageFolder", kTakesText, path);
}

void ScriptedHost::setAssetFolder(const std::string& path) {
    java_->call("setAssetFolder", kTakesText, path);
}

std::string ScriptedHost::builtAssets() {
    return PARTYDAY_BUILT_ASSETS;
}

void ScriptedHost::send(const std::string& method, const std::vector<std::string>& arguments) {
    java_->call("send", "(Ljava/lang/String;[Ljava/lang/String;)V", method, arguments);
}

void ScriptedHost::settle() {
    java_->call("settle", "()V");
}

void ScriptedHost::startDelivery() {
    java_->call("startDelivery", "()V");
}

const std::vector<ScriptedHost::Call>& ScriptedHost::calls() {
    const LocalFrame frame(env());
    jobject latest =
        java_->ask(&JNIEnv::CallStaticObjectMethod, "takeCalls", "()[[Ljava/lang/String;");
    const auto readCall = [](JNIEnv* jni, jobject call) {
        return readArray(jni, call, fromJavaString);
    };
    // Appends only what Java hands over this time, so calls_ keeps the whole history. The returned
    // reference is to that same vector: a later calls() can lengthen it and forgetCalls() empties
    // it.
    std::ranges::move(readArray(env(), latest, readCall), std::back_inserter(calls_));
    return calls_;
}

bool ScriptedHost::wasCalled(const std::string& method) {
    return std::ranges::any_of(calls(), [&](const Call& call) { return call.front() == method; });
}

bool ScriptedHost::wasCalled(const std::string& method, const std::string& argument) {
    return std::ranges::any_of(calls(), [&](const Call& call) {
        // Starts after the name, so {"share", "ok"} matches the argument "ok" but not "share".
        return call.front() == method && std::count(call.begin() + 1, call.end(), argument) > 0;
    });
}

void ScriptedHost::forgetCalls() {
    // Fetches what Java still holds first; otherwise those older calls would turn up in the next
    // calls().
    calls();
    calls_.clear();
}

JNIEnv* ScriptedHost::env() const {
    return java_->env;
}

#ifdef __SANITIZE_ADDRESS__
// The JVM never frees what it starts with, nor the inflaters that read our jars. Naming the whole
// of libjvm.so would also hide what our own code leaks when Java calls it.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:os::malloc\nleak:os::strdup\nleak:os::realloc\nleak:libzip.so\nleak:libz.so\n";
}
#endif
