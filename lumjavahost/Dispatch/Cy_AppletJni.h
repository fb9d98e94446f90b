// The process's one Java virtual machine and the JNI environment of the
// window thread that created it or attached to it. The runtime stage of
// the applet control sets them; everything of the applet host that runs on
// the window thread calls Java through this environment, and nothing may
// use it from another thread (EnvOfThisThread answers the calling thread's
// own, or null).
#pragma once

#include <jni.h>

struct Cy_AppletJni {
    static JavaVM*& VM();
    static JNIEnv*& Env();
    // The environment of the calling thread when it is attached, else
    // null.
    static JNIEnv* EnvOfThisThread();
    // 1 when the environment has a pending Java exception, which is then
    // printed (to the virtual machine's standard error) and cleared; 0
    // without environment or exception.
    static int ExceptionOccurred(JNIEnv* env);
};
