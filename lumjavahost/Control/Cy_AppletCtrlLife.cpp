// The life cycle stage of Cy_AppletCtrl: from the code base URL to a
// started applet in the component's window and back, over the steps of
// Cy_AppletLife and the control's three references.
#include "lumjavahost/Control/Cy_AppletCtrl.h"

#include "lumjavahost/Control/Cy_AppletHandleTable.h"
#include "lumjavahost/Control/Cy_AppletLife.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

namespace {

Cy_AppletRefs RefsOf(const Cy_AppletCtrl& control)
{
    Cy_AppletRefs refs;
    refs.stub = control.m_jStub;
    refs.applet = control.m_jApplet;
    refs.frame = control.m_jFrame;
    return refs;
}

void Keep(Cy_AppletCtrl& control, const Cy_AppletRefs& refs)
{
    control.m_jStub = refs.stub;
    control.m_jApplet = refs.applet;
    control.m_jFrame = refs.frame;
}

Cy_Component* ComponentOf(const Cy_AppletCtrl& control)
{
    return control.m_pOwner ? control.m_pOwner->GetAppletComponent() : nullptr;
}

// The window the frame lives in: the component's own, or the form's in
// design mode (the component then has none).
HWND ComponentWindow(Cy_Component* component)
{
    Cy_Window* window = component ? component->GetWindow() : nullptr;
    return window ? window->GetWindowHandle() : nullptr;
}

// Where the frame goes: the owner's own window over the component when it
// keeps one, else the component's window.
HWND FrameParentOf(const Cy_AppletCtrl& control)
{
    void* own = control.m_pOwner ? control.m_pOwner->GetAppletFrameParent() : nullptr;
    return own ? static_cast<HWND>(own) : ComponentWindow(ComponentOf(control));
}

// The stub's handle: the control's id in the handle table, made once.
uint32_t NativeHandleOf(Cy_AppletCtrl& control)
{
    Cy_AppletHandleTable& table = Cy_AppletHandleTable::Global();
    uint32_t id = table.FindTarget(Cy_AppletHandleKind::Control, &control);
    if (!id)
        id = table.AddTarget(Cy_AppletHandleKind::Control, &control);
    return id;
}

}  // namespace

int Cy_AppletCtrl::OpenApplet()
{
    if (LoadApplet() != 1)
        return 1;
    Cy_AppletDispatch* dispatch = m_pOwner ? m_pOwner->GetAppletDispatch() : nullptr;
    if (!dispatch)
        return 1;
    dispatch->GetTypeInfo().Clear();
    Cy_Component* component = ComponentOf(*this);
    if (component && component->IsDesign() && (!m_pParamList || m_pParamList->GetCount() == 0))
        (void)BuildDefaultContents();
    (void)ReflectObject(m_jApplet, dispatch->GetTypeInfo());
    (void)PushParameters(dispatch->GetTypeInfo());
    return 1;
}

int Cy_AppletCtrl::LoadApplet()
{
    if (m_strCodeBaseUrl.IsEmpty())
        return 0;
    Cy_XString url = m_strCodeBaseUrl;
    if (!m_strArchive.IsEmpty())
        url += m_strArchive;
    return LoadAppletClass(url) == 1 && AttachAppletFrame(url) == 1 && RegisterApplet() == 1 ? 1 : 0;
}

int Cy_AppletCtrl::LoadAppletClass(const Cy_XString& url)
{
    JNIEnv* env = Cy_AppletJni::Env();
    if (!env)
        return 0;
    jobject location = Cy_AppletLife::NewUrl(env, url);
    if (!location)
        return 0;
    jobject loader = ObtainClassLoader(env, location);
    env->DeleteLocalRef(location);
    if (!loader)
        return 0;
    Cy_AppletRefs refs = RefsOf(*this);
    const int monitor = IsOffPrimaryMonitor(FrameParentOf(*this));
    const int loaded = Cy_AppletLife::LoadAppletClass(env, loader, m_strClassName, NativeHandleOf(*this), monitor, refs);
    env->DeleteLocalRef(loader);
    Keep(*this, refs);
    if (Cy_AppletDispatch* dispatch = m_pOwner ? m_pOwner->GetAppletDispatch() : nullptr)
        dispatch->SetJavaObject(m_jApplet);
    return loaded;
}

int Cy_AppletCtrl::AttachAppletFrame(const Cy_XString& url)
{
    Cy_Component* component = ComponentOf(*this);
    Cy_AppletPlacement placement;
    const HWND window = ComponentWindow(component);
    if (component) {
        Cy_Rect client{};
        (void)component->GetClientRect(client, _CYCANVASCOORDINATE(5));
        placement.width = client.right - client.left;
        placement.height = client.bottom - client.top;
        POINT origin{};
        placement.parent = plat::GetNativeWindowId(FrameParentOf(*this), &origin);
        placement.x = origin.x;
        placement.y = origin.y;
    }
    Cy_AppletRefs refs = RefsOf(*this);
    const int attached =
        Cy_AppletLife::AttachAppletFrame(Cy_AppletJni::Env(), url, reinterpret_cast<Cy_JawtGetAwt>(m_pfnGetAwt),
                                         window != nullptr, placement, refs);
    Keep(*this, refs);
    return attached;
}

void* Cy_AppletCtrl::GetFrameWindow(jobject frame)
{
    const Cy_AppletFrameWindow found =
        CyAppletGetFrameWindow(Cy_AppletJni::Env(), reinterpret_cast<Cy_JawtGetAwt>(m_pfnGetAwt), frame);
    return reinterpret_cast<void*>(uintptr_t(found.window));
}

int Cy_AppletCtrl::RegisterApplet()
{
    Cy_AppletRefs refs = RefsOf(*this);
    return Cy_AppletLife::RegisterApplet(Cy_AppletJni::Env(), ComponentOf(*this), refs);
}

int Cy_AppletCtrl::StartApplet()
{
    return Cy_AppletLife::StartApplet(Cy_AppletJni::Env(), RefsOf(*this));
}

int Cy_AppletCtrl::StopApplet()
{
    return Cy_AppletLife::StopApplet(Cy_AppletJni::Env(), RefsOf(*this));
}

int Cy_AppletCtrl::UnloadApplet()
{
    JNIEnv* env = Cy_AppletJni::Env();
    Cy_AppletRefs refs = RefsOf(*this);
    refs.identity = Cy_AppletLife::IdentityOf(env, refs.applet);
    (void)Cy_AppletLife::UnloadApplet(env, refs);
    Keep(*this, refs);
    if (Cy_AppletHandleTable* table = Cy_AppletHandleTable::IfMade())
        table->Revoke(this);
    if (env && ClassLoader()) {
        env->DeleteGlobalRef(ClassLoader());
        ClassLoader() = nullptr;
    }
    return 1;
}

int Cy_AppletCtrl::IsOffPrimaryMonitor(void* window)
{
    if (!window || GetSystemMetrics(SM_CMONITORS) < 2)
        return 0;
    MONITORINFO nearest{};
    MONITORINFO primary{};
    nearest.cbSize = primary.cbSize = sizeof(MONITORINFO);
    if (!GetMonitorInfoW(MonitorFromWindow(static_cast<HWND>(window), MONITOR_DEFAULTTONEAREST), &nearest) ||
        !GetMonitorInfoW(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY), &primary))
        return 0;
    const RECT& a = nearest.rcMonitor;
    const RECT& b = primary.rcMonitor;
    return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom ? 1 : 0;
}

int Cy_AppletCtrl::ShowDocument(const char*)
{
    return 1;
}
