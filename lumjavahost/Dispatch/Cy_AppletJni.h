// The process's one Java virtual machine and the JNI environment of the
// window thread that created it or attached to it. The runtime stage of
// the applet control sets them; everything of the applet host that runs on
// the window thread calls Java through this environment, and nothing may
// use it from another thread (EnvOfThisThread answers the calling thread's
// own, or null).
#pragma once

#include "lumbase/text/Cy_XString.h"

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
    // Java text as engine text and back, through UTF-16: a zero character
    // and characters outside the basic plane come through as they are
    // (JNI's modified UTF-8 writes both differently from ours). A null
    // string gives the empty text; a string Java cannot make gives null,
    // its exception cleared.
    static Cy_XString TextOf(JNIEnv* env, jstring text);
    static jstring JavaText(JNIEnv* env, const Cy_XString& text);
};
