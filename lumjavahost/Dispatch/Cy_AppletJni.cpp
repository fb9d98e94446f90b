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

Cy_XString Cy_AppletJni::TextOf(JNIEnv* env, jstring text)
{
    if (!text)
        return Cy_XString();
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        (void)ExceptionOccurred(env);
        return Cy_XString();
    }
    Cy_XString out(reinterpret_cast<const char16_t*>(chars), int(length));
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring Cy_AppletJni::JavaText(JNIEnv* env, const Cy_XString& text)
{
    const Cy_WString wide(text.GetString(), text.GetLength());
    jstring made = env->NewString(reinterpret_cast<const jchar*>(wide.GetString()), jsize(wide.GetLength()));
    if (!made)
        (void)ExceptionOccurred(env);
    return made;
}
