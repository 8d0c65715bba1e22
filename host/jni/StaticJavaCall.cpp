// Static Java method calls with their class lookup, string conversion and exception clearing.
#include "jni/StaticJavaCall.h"

#include "engine/base/Log.h"
#include "jni/JavaText.h"

namespace host {
namespace {

// Makes one static Java call at a time, in fixed steps: ResolvedMethod finds the class and method,
// JavaStrings builds the arguments if there are any, the call is made, and clearedException()
// checks it before a result is used. Both helper classes release their local references when the
// function returns, on failure paths too. Failures end in a logged line and an empty or false
// result, except that a null env is passed over silently.
void logFailure(const StaticJavaMethod& method, const char* reason) {
    engine::logf(engine::LogLevel::Warning, "BRIDGE", "Java call %s.%s%s: %s", method.className, method.name,
                 method.signature, reason);
}

// True (after clearing it and logging) when the last JNI call left an exception.
bool clearedException(JNIEnv* env, const StaticJavaMethod& method, const char* reason) {
    if (!env->ExceptionCheck()) return false;
    // Most JNI functions must not be called while an exception is pending, so it is cleared before
    // anything else is done.
    env->ExceptionClear();
    logFailure(method, reason);
    return true;
}

// The class and method of one call; the class reference is released with it.
class ResolvedMethod {
public:
    ResolvedMethod(JNIEnv* env, const StaticJavaMethod& method) : env_(env) {
        if (env_ == nullptr) return;
        class_ = env_->FindClass(method.className);
        if (class_ == nullptr) {
            // A failed lookup leaves a Java exception pending, which would upset the next JNI
            // call; the same holds for the method lookup below.
            env_->ExceptionClear();
            logFailure(method, "no such class");
            return;
        }
        id_ = env_->GetStaticMethodID(class_, method.name, method.signature);
        if (id_ == nullptr) {
            env_->ExceptionClear();
            logFailure(method, "no such method");
        }
    }
    ~ResolvedMethod() {
        // A native thread attached to the VM may not return to Java for a long time, so its local
        // references would pile up if they were not released here. A non-null class also implies a
        // non-null env.
        if (class_ != nullptr) env_->DeleteLocalRef(class_);
    }
    // A copy would release the same reference a second time.
    ResolvedMethod(const ResolvedMethod&) = delete;
    ResolvedMethod& operator=(const ResolvedMethod&) = delete;

    bool found() const { return id_ != nullptr; }
    jclass javaClass() const { return class_; }
    jmethodID id() const { return id_; }

private:
    JNIEnv* env_;
    jclass class_ = nullptr;
    jmethodID id_ = nullptr;
};

// Java strings of the arguments, released with it.
class JavaStrings {
public:
    JavaStrings(JNIEnv* env, const std::vector<std::string>& texts) : env_(env) {
        for (const std::string& text : texts) {
            const std::u16string utf16 = utf8ToUtf16(text);
            jstring string = env_->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                             static_cast<jsize>(utf16.size()));
            // Stopping here leaves complete_ false; the strings made so far are in values_ and are
            // still released by the destructor.
            if (string == nullptr) return;
            jvalue value;
            value.l = string;
            values_.push_back(value);
        }
        complete_ = true;
    }
    ~JavaStrings() {
        for (const jvalue& value : values_) env_->DeleteLocalRef(value.l);
    }
    JavaStrings(const JavaStrings&) = delete;
    JavaStrings& operator=(const JavaStrings&) = delete;

    bool complete() const { return complete_; }
    // Valid while this object lives. For a method without arguments the list is empty and JNI
    // reads nothing from it.
    const jvalue* values() const { return values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    bool complete_ = false;
};

std::string readJavaString(JNIEnv* env, jstring string) {
    const jsize length = env->GetStringLength(string);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    // The region is copied into our own buffer, so there are no borrowed characters to hand back.
    // Length counts UTF-16 units, which matches the buffer.
    env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return utf16ToUtf8(utf16);
}

}  // namespace

bool callStaticVoid(JNIEnv* env, const StaticJavaMethod& method, const std::vector<std::string>& texts) {
    const ResolvedMethod resolved(env, method);
    if (!resolved.found()) return false;
    const JavaStrings arguments(env, texts);
    if (!arguments.complete()) {
        // One line is logged either way: by clearedException() if an exception was left, or
        // directly if the string was null without one.
        if (!clearedException(env, method, "cannot make the string arguments")) {
            logFailure(method, "cannot make the string arguments");
        }
        return false;
    }
    env->CallStaticVoidMethodA(resolved.javaClass(), resolved.id(), arguments.values());
    return !clearedException(env, method, "threw an exception");
}

std::optional<std::string> callStaticString(JNIEnv* env, const StaticJavaMethod& method) {
    const ResolvedMethod resolved(env, method);
    if (!resolved.found()) return std::nullopt;
    jobject result = env->CallStaticObjectMethod(resolved.javaClass(), resolved.id());
    // Checked before the result is looked at, because a value returned by a call that threw means
    // nothing.
    if (clearedException(env, method, "threw an exception")) return std::nullopt;
    // A null string is a successful call with empty text, unlike the nullopt of a failure.
    if (result == nullptr) return std::string();
    std::string text = readJavaString(env, static_cast<jstring>(result));
    env->DeleteLocalRef(result);
    return text;
}

std::optional<bool> callStaticBoolean(JNIEnv* env, const StaticJavaMethod& method) {
    const ResolvedMethod resolved(env, method);
    if (!resolved.found()) return std::nullopt;
    const jboolean result = env->CallStaticBooleanMethod(resolved.javaClass(), resolved.id());
    if (clearedException(env, method, "threw an exception")) return std::nullopt;
    return result == JNI_TRUE;
}

}  // namespace host
