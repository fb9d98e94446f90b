// The process-wide virtual machine and environment (Cy_AppletJni.h).
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

JavaVM*& Cy_AppletJni::VM()
{
    static JavaVM* vm = nullptr;
    return vm;
}

JNIEnv*& Cy_AppletJni::Env()
{
    static JNIEnv* env = nullptr;
    return env;
}

JNIEnv* Cy_AppletJni::EnvOfThisThread()
{
    JavaVM* vm = VM();
    void* env = nullptr;
    if (!vm || vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

int Cy_AppletJni::ExceptionOccurred(JNIEnv* env)
{
    if (!env || !env->ExceptionCheck())
        return 0;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return 1;
}
