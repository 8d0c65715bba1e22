// One call of a static Java method found by class path, name and signature.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace host {

struct StaticJavaMethod {
    const char* className;  // "com/quorvel/lunadex/DeviceCommunicator"
    const char* name;       // "goUrlLink"
    const char* signature;  // "(Ljava/lang/String;)V"
};

// Calls a method whose every argument is a String and that returns void.
// False when the class or method is missing or the call threw; the pending
// exception is cleared and a line logged. `env` may be null (nothing happens).
bool callStaticVoid(JNIEnv* env, const StaticJavaMethod& method, const std::vector<std::string>& texts = {});

// Calls a method without arguments that returns a String; nothing on failure
// as above. A null result gives "".
std::optional<std::string> callStaticString(JNIEnv* env, const StaticJavaMethod& method);

// Calls a method without arguments that returns a boolean; nothing on failure.
std::optional<bool> callStaticBoolean(JNIEnv* env, const StaticJavaMethod& method);

}  // namespace host
