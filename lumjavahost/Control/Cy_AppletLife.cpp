// The applet's life cycle steps over JNI.
#include "lumjavahost/Control/Cy_AppletLife.h"

#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

namespace {

// Where a frame is first shown: far off every screen an X server has.
constexpr jint kFirstShownAt = -16000;

// A method of the object's class, null (and nothing pending) when absent.
jmethodID MethodOf(JNIEnv* env, jobject object, const char* name, const char* signature)
{
    jclass type = env->GetObjectClass(object);
    if (!type)
        return nullptr;
    jmethodID method = env->GetMethodID(type, name, signature);
    env->DeleteLocalRef(type);
    if (!method)
        env->ExceptionClear();
    return method;
}

// Calls a void method; false when it is missing or threw (cleared).
template <typename... Args>
bool CallVoid(JNIEnv* env, jobject object, const char* name, const char* signature, Args... args)
{
    jmethodID method = MethodOf(env, object, name, signature);
    if (!method)
        return false;
    env->CallVoidMethod(object, method, args...);
    return !Cy_AppletJni::ExceptionOccurred(env);
}

jobject Global(JNIEnv* env, jobject local)
{
    if (!local)
        return nullptr;
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return global;
}

void DropGlobal(JNIEnv* env, jobject& ref)
{
    if (ref)
        env->DeleteGlobalRef(ref);
    ref = nullptr;
}

}  // namespace

jobject Cy_AppletLife::NewUrl(JNIEnv* env, const Cy_XString& text)
{
    jstring location = env->NewStringUTF(text.GetString());
    if (!location) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
        return nullptr;
    }
    jclass urlType = env->FindClass("java/net/URL");
    jmethodID make = urlType ? env->GetMethodID(urlType, "<init>", "(Ljava/lang/String;)V") : nullptr;
    jobject url = make ? env->NewObject(urlType, make, location) : nullptr;
    if (Cy_AppletJni::ExceptionOccurred(env) && url) {
        env->DeleteLocalRef(url);
        url = nullptr;
    }
    if (urlType)
        env->DeleteLocalRef(urlType);
    env->DeleteLocalRef(location);
    return url;
}

int Cy_AppletLife::LoadAppletClass(JNIEnv* env, jobject loader, const Cy_XString& className, uint32_t nativeHandle,
                                   int offPrimaryMonitor, Cy_AppletRefs& refs)
{
    if (!env || !loader)
        return 0;
    jmethodID loadClass = MethodOf(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = env->NewStringUTF(className.GetString());
    auto type = loadClass && name ? static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name)) : nullptr;
    if (name)
        env->DeleteLocalRef(name);
    if (Cy_AppletJni::ExceptionOccurred(env) || !type)
        return 0;
    jmethodID newInstance = MethodOf(env, type, "newInstance", "()Ljava/lang/Object;");
    jobject applet = newInstance ? env->CallObjectMethod(type, newInstance) : nullptr;
    env->DeleteLocalRef(type);
    if (Cy_AppletJni::ExceptionOccurred(env) || !applet)
        return 0;
    refs.applet = Global(env, applet);

    jclass stubType = env->FindClass("com/zorvanet/Cy_AppletStub");
    if (!stubType) {
        (void)Cy_AppletJni::ExceptionOccurred(env);
        return 0;
    }
    jmethodID makeStub = env->GetMethodID(stubType, "<init>", "()V");
    jobject stub = makeStub ? env->NewObject(stubType, makeStub) : nullptr;
    env->DeleteLocalRef(stubType);
    if (Cy_AppletJni::ExceptionOccurred(env) || !stub)
        return 0;
    refs.stub = Global(env, stub);
    if (!CallVoid(env, refs.stub, "set_native_handle", "(I)V", jint(nativeHandle)))
        return 0;

    jmethodID makeFrame = MethodOf(env, refs.stub, "Make_JFrameInstance", "(ILjavax/swing/JApplet;)Ljavax/swing/JFrame;");
    jobject frame = makeFrame ? env->CallObjectMethod(refs.stub, makeFrame, jint(offPrimaryMonitor), refs.applet) : nullptr;
    if (Cy_AppletJni::ExceptionOccurred(env) || !frame)
        return 0;
    refs.frame = Global(env, frame);
    return refs.applet && refs.stub && refs.frame ? 1 : 0;
}

int Cy_AppletLife::AttachAppletFrame(JNIEnv* env, const Cy_XString& url, Cy_JawtGetAwt getAwt, int hasWindow,
                                     const Cy_AppletPlacement& placement, Cy_AppletRefs& refs)
{
    if (!env || !refs.stub || !refs.applet || !refs.frame)
        return 0;
    jobject codeBase = NewUrl(env, url);
    if (!codeBase)
        return 0;
    const bool based = CallVoid(env, refs.stub, "setCodeBase", "(Ljava/net/URL;)V", codeBase);
    env->DeleteLocalRef(codeBase);
    // The frame is shown once to get its X window: already at the
    // component's size (AWT settles the bounds it believes a window has
    // against the server's later, and a frame first mapped empty could end
    // up put back at one pixel in the form's window), and off the screen,
    // so that it does not flash at the screen's corner before it moves in.
    if (!based || !CallVoid(env, refs.applet, "setStub", "(Ljava/applet/AppletStub;)V", refs.stub) ||
        !CallVoid(env, refs.frame, "setUndecorated", "(Z)V", jboolean(JNI_TRUE)) ||
        !CallVoid(env, refs.frame, "setBounds", "(IIII)V", kFirstShownAt, kFirstShownAt, jint(placement.width),
                  jint(placement.height)) ||
        !CallVoid(env, refs.frame, "setVisible", "(Z)V", jboolean(JNI_TRUE)))
        return 0;
    const Cy_AppletFrameWindow window = CyAppletGetFrameWindow(env, getAwt, refs.frame);
    (void)Cy_AppletJni::ExceptionOccurred(env);
    if (!hasWindow)
        return 0;
    // A frame in the form's X window lies at the component's origin in it:
    // AWT places the frame where it believes it is when it maps it again.
    const bool reparented =
        window.window && CyAppletReparentFrame(window, placement.parent, placement.x, placement.y);
    const jint x = reparented ? jint(placement.x) : 0;
    const jint y = reparented ? jint(placement.y) : 0;
    if (!CallVoid(env, refs.frame, "setVisible", "(Z)V", jboolean(JNI_FALSE)) ||
        !CallVoid(env, refs.stub, "placeFrame", "(IIII)V", x, y, jint(placement.width), jint(placement.height)))
        return 0;
    return 1;
}

int32_t Cy_AppletLife::IdentityOf(JNIEnv* env, jobject object)
{
    if (!env || !object)
        return 0;
    jclass system = env->FindClass("java/lang/System");
    jmethodID identity =
        system ? env->GetStaticMethodID(system, "identityHashCode", "(Ljava/lang/Object;)I") : nullptr;
    const jint hash = identity ? env->CallStaticIntMethod(system, identity, object) : 0;
    if (system)
        env->DeleteLocalRef(system);
    return Cy_AppletJni::ExceptionOccurred(env) ? 0 : int32_t(hash);
}

int Cy_AppletLife::RegisterApplet(JNIEnv* env, Cy_Component* component, Cy_AppletRefs& refs)
{
    const int32_t identity = IdentityOf(env, refs.applet);
    if (identity == 0 || !Cy_AppletRegistry::Global().Register(identity, component, refs.applet))
        return 0;
    refs.identity = identity;
    return 1;
}

int Cy_AppletLife::StartApplet(JNIEnv* env, const Cy_AppletRefs& refs)
{
    if (!env || !refs.applet || !refs.frame)
        return 0;
    (void)CallVoid(env, refs.applet, "init", "()V");
    (void)CallVoid(env, refs.applet, "start", "()V");
    jmethodID show = MethodOf(env, refs.frame, "setVisible", "(Z)V");
    if (!show)
        return 0;
    env->CallVoidMethod(refs.frame, show, jboolean(JNI_TRUE));
    if (Cy_AppletJni::ExceptionOccurred(env))
        return 0;
    RefreshFrame(env, refs.frame);
    return 1;
}

void Cy_AppletLife::RefreshFrame(JNIEnv* env, jobject frame)
{
    if (!env || !frame)
        return;
    for (const char* step : {"validate", "repaint"})
        (void)CallVoid(env, frame, step, "()V");
}

int Cy_AppletLife::StopApplet(JNIEnv* env, const Cy_AppletRefs& refs)
{
    if (!env || !refs.applet)
        return 0;
    (void)CallVoid(env, refs.applet, "stop", "()V");
    (void)CallVoid(env, refs.applet, "destroy", "()V");
    return 1;
}

int Cy_AppletLife::UnloadApplet(JNIEnv* env, Cy_AppletRefs& refs)
{
    if (refs.identity != 0)
        (void)Cy_AppletRegistry::Global().Unregister(refs.identity);
    refs.identity = 0;
    if (!env)
        return 1;
    DropGlobal(env, refs.frame);
    DropGlobal(env, refs.applet);
    DropGlobal(env, refs.stub);
    return 1;
}
