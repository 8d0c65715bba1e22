// A Java VM started once per test process through the invocation API, with a class path of test classes.
#pragma once

#include <jni.h>

#include <string>

#include "gtest/gtest.h"

namespace testjvm {

// The process's VM, started on first use with the compiled test classes of
// `classSet` ("recording", "partial") as its class path. Only one VM can exist
// per process, so every test of one executable uses the same class set.
inline JavaVM* startedVm(const std::string& classSet) {
    static JavaVM* vm = nullptr;
    if (vm != nullptr) return vm;
    std::string classPath = std::string("-Djava.class.path=") + LUNADEX_JAVA_TEST_CLASSES + "/" + classSet;
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) vm = nullptr;
    return vm;
}

inline JNIEnv* envOf(JavaVM* vm) {
    void* env = nullptr;
    if (vm == nullptr || vm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

inline std::string fromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return "null";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy = chars;
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace testjvm
