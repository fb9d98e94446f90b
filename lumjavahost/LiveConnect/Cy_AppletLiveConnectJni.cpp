// The JNI exports the applet calls: the natives of netscape.javascript
// .JSObject and the two of the applet stub. Each converts its Java
// arguments with the environment it is given (never another thread's),
// hands the work to Cy_AppletLiveConnect and turns the answer into a Java
// value. No native throws: failures give null or no effect, and a Java
// exception raised while converting is printed and cleared.
#include "lumjavahost/LiveConnect/Cy_AppletLiveConnect.h"

#include "lumjavahost/Control/Cy_AppletHandleTable.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include <vector>

namespace {

const char* const kSource = "Cy_AppletLiveConnect";

void Trace(int line, const char* text)
{
    WriteTrace(1, kSource, line, text);
}

// Any Java value as a script value: null is EMPTY, a String its text,
// anything else the text String.valueOf gives it.
Cy_Variant ValueOf(JNIEnv* env, jobject value)
{
    if (!value)
        return Cy_Variant();
    jclass stringType = env->FindClass("java/lang/String");
    if (!stringType) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
        return Cy_Variant();
    }
    Cy_Variant out;
    if (env->IsInstanceOf(value, stringType)) {
        out.Set(Cy_AppletJni::TextOf(env, static_cast<jstring>(value)));
    } else {
        jmethodID valueOf = env->GetStaticMethodID(stringType, "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;");
        auto text = valueOf ? static_cast<jstring>(env->CallStaticObjectMethod(stringType, valueOf, value)) : nullptr;
        if (!Cy_AppletJni::ExceptionOccurred(env) && text)
            out.Set(Cy_AppletJni::TextOf(env, text));
        if (text)
            env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(stringType);
    return out;
}

std::vector<Cy_Variant> ArgumentsOf(JNIEnv* env, jobjectArray array)
{
    std::vector<Cy_Variant> arguments;
    if (!array)
        return arguments;
    const jsize count = env->GetArrayLength(array);
    if (count >= Cy_AppletLiveConnect::kMaxCallArguments)
        return arguments;
    arguments.reserve(size_t(count));
    for (jsize i = 0; i < count; ++i) {
        jobject element = env->GetObjectArrayElement(array, i);
        if (Cy_AppletJni::ExceptionOccurred(env))
            return std::vector<Cy_Variant>();
        arguments.push_back(ValueOf(env, element));
        if (element)
            env->DeleteLocalRef(element);
    }
    return arguments;
}

// The id a JSObject carries; 0 when it carries none.
uint32_t IdOf(JNIEnv* env, jobject self)
{
    if (!self)
        return 0;
    jclass type = env->GetObjectClass(self);
    jfieldID internal = type ? env->GetFieldID(type, "internal", "I") : nullptr;
    if (type)
        env->DeleteLocalRef(type);
    if (!internal) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
        return 0;
    }
    return uint32_t(env->GetIntField(self, internal));
}

// A new JSObject of type for id, which it then holds; without one the id
// is let go.
jobject NewJSObject(JNIEnv* env, jclass type, uint32_t id)
{
    if (id == 0)
        return nullptr;
    jmethodID make = type ? env->GetMethodID(type, "<init>", "(I)V") : nullptr;
    jobject made = make ? env->NewObject(type, make, jint(id)) : nullptr;
    if (Cy_AppletJni::ExceptionOccurred(env) || !made) {
        Cy_AppletLiveConnect::Finalize(id);
        return nullptr;
    }
    return made;
}

jobject NewLike(JNIEnv* env, jobject self, uint32_t id)
{
    jclass type = env->GetObjectClass(self);
    jobject made = NewJSObject(env, type, id);
    if (type)
        env->DeleteLocalRef(type);
    return made;
}

int32_t IdentityOf(JNIEnv* env, jobject object)
{
    jclass system = env->FindClass("java/lang/System");
    jmethodID identity =
        system ? env->GetStaticMethodID(system, "identityHashCode", "(Ljava/lang/Object;)I") : nullptr;
    const jint hash = identity ? env->CallStaticIntMethod(system, identity, object) : 0;
    if (system)
        env->DeleteLocalRef(system);
    return Cy_AppletJni::ExceptionOccurred(env) ? 0 : int32_t(hash);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_netscape_javascript_JSObject_initClass(JNIEnv*, jclass)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_initClass");
}

JNIEXPORT jobject JNICALL Java_netscape_javascript_JSObject_getWindow(JNIEnv* env, jclass type, jobject applet)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_getWindow");
    if (!applet)
        return nullptr;
    return NewJSObject(env, type, Cy_AppletLiveConnect::WindowOf(IdentityOf(env, applet)));
}

JNIEXPORT jobject JNICALL Java_netscape_javascript_JSObject_getMember(JNIEnv* env, jobject self, jstring name)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_getMember");
    return NewLike(env, self, Cy_AppletLiveConnect::GetMember(IdOf(env, self), Cy_AppletJni::TextOf(env, name)));
}

JNIEXPORT void JNICALL Java_netscape_javascript_JSObject_setMember(JNIEnv* env, jobject self, jstring name,
                                                                  jobject value)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_setMember\n");
    const Cy_XString member = Cy_AppletJni::TextOf(env, name);
    Cy_AppletLiveConnect::SetMember(IdOf(env, self), member, ValueOf(env, value));
}

JNIEXPORT void JNICALL Java_netscape_javascript_JSObject_removeMember(JNIEnv* env, jobject self, jstring name)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_removeMember");
    Cy_AppletLiveConnect::RemoveMember(IdOf(env, self), Cy_AppletJni::TextOf(env, name));
}

JNIEXPORT jobject JNICALL Java_netscape_javascript_JSObject_call(JNIEnv* env, jobject self, jstring name,
                                                                jobjectArray arguments)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_call");
    const Cy_XString method = Cy_AppletJni::TextOf(env, name);
    const std::vector<Cy_Variant> values = ArgumentsOf(env, arguments);
    return NewLike(env, self, Cy_AppletLiveConnect::Call(IdOf(env, self), method, values));
}

JNIEXPORT jstring JNICALL Java_netscape_javascript_JSObject_toString(JNIEnv* env, jobject self)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_toString");
    return Cy_AppletJni::JavaText(env, Cy_AppletLiveConnect::ToText(IdOf(env, self)));
}

JNIEXPORT void JNICALL Java_netscape_javascript_JSObject_finalize(JNIEnv* env, jobject self)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_finalize");
    Cy_AppletLiveConnect::Finalize(IdOf(env, self));
}

JNIEXPORT jobject JNICALL Java_netscape_javascript_JSObject_getSlot(JNIEnv*, jobject, jint)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_getSlot");
    return nullptr;
}

JNIEXPORT void JNICALL Java_netscape_javascript_JSObject_setSlot(JNIEnv*, jobject, jint, jobject)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_setSlot");
}

JNIEXPORT jobject JNICALL Java_netscape_javascript_JSObject_eval(JNIEnv*, jobject, jstring)
{
    Trace(__LINE__, "[JNI_LIVECONNECT] JSObject_eval");
    return nullptr;
}

// A document to show: accepted and dropped, as long as the handle names a
// live control.
JNIEXPORT void JNICALL Java_com_zorvanet_Cy_1AppletStub_native_1showDocument(JNIEnv* env, jobject, jint handle,
                                                                             jstring url)
{
    if (handle == 0 || !Cy_AppletHandleTable::Global().Target(uint32_t(handle), Cy_AppletHandleKind::Control))
        return;
    (void)Cy_AppletJni::TextOf(env, url);
}

JNIEXPORT jobject JNICALL Java_com_zorvanet_Cy_1AppletStub_getApplet(JNIEnv* env, jobject, jstring name)
{
    Cy_Component* component = Cy_AppletLiveConnect::FindApplet(Cy_AppletJni::TextOf(env, name));
    return component ? Cy_AppletRegistry::Global().LocalAppletOf(env, component) : nullptr;
}

}  // extern "C"

int Cy_AppletLiveConnect::RegisterJSObjectNatives(JNIEnv* env, jclass jsObject)
{
    if (!env || !jsObject)
        return -1;
    const JNINativeMethod methods[] = {
        {const_cast<char*>("initClass"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_initClass)},
        {const_cast<char*>("getWindow"), const_cast<char*>("(Ljava/applet/Applet;)Lnetscape/javascript/JSObject;"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_getWindow)},
        {const_cast<char*>("getMember"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_getMember)},
        {const_cast<char*>("setMember"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/Object;)V"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_setMember)},
        {const_cast<char*>("removeMember"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_removeMember)},
        {const_cast<char*>("call"), const_cast<char*>("(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_call)},
        {const_cast<char*>("toString"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_toString)},
        {const_cast<char*>("finalize"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_finalize)},
        {const_cast<char*>("getSlot"), const_cast<char*>("(I)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_getSlot)},
        {const_cast<char*>("setSlot"), const_cast<char*>("(ILjava/lang/Object;)V"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_setSlot)},
        {const_cast<char*>("eval"), const_cast<char*>("(Ljava/lang/String;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&Java_netscape_javascript_JSObject_eval)},
    };
    // Signatures differ between JSObject sources; each native that does not
    // match is skipped instead of failing the rest.
    int failed = 0;
    for (const JNINativeMethod& method : methods) {
        if (env->RegisterNatives(jsObject, &method, 1) != 0) {
            env->ExceptionClear();
            ++failed;
        }
    }
    return failed == 0 ? 0 : -1;
}
