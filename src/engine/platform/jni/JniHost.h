#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "engine/platform/HostChannel.h"

// The Android host: each call is a static Java method, found by its name and the kinds of its arguments and result.
// The host answers, from any thread, through a method that its bridge class declares as
//
//     public static native void SendToGame(String objectName, String method, String text);
class JniHost final : public HostChannel {
public:
    // Make it on a thread that Java started: no other can find the app's classes. One exists at a time.
    JniHost(JavaVM* machine, const std::string& bridgeClass);
    ~JniHost() override;

private:
    Answer Invoke(const HostCall& call) override;
    Answer CallJava(JNIEnv* env, const HostCall& call);
    jclass Class(JNIEnv* env, const std::string& name);

    JavaVM* _machine;
    std::map<std::string, jclass> _classes;  // global references
};
