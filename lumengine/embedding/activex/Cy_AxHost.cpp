// The ActiveX host: creation, the installed check, property access and
// the dispatch handle, messages and snapshots, unloading.
#include "lumengine/embedding/activex/Cy_AxHost.h"

#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/platform/Cy_Registry.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/com/ClassRegistry.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "lummem/CyMem.h"

#include <new>

namespace lumrt {

namespace {

constexpr CLSID kWebBrowserClsid = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

HRESULT ClsidOf(const Cy_XString& classId, CLSID* clsid)
{
    return classId.GetAt(0) == u'{' ? CLSIDFromString(classId.GetString(), clsid)
                                    : CLSIDFromProgID(classId.GetString(), clsid);
}

}  // namespace

Cy_AxHost::~Cy_AxHost()
{
    // The host is deleted after Unload; one dropped without it still lets
    // go of everything it owns, in the same order.
    Unload(0);
}

bool Cy_AxHost::ClsidText(const Cy_XString& classId, Cy_XString& text)
{
    if (classId.IsEmpty())
        return false;
    if (classId.GetAt(0) == u'{') {
        text = classId;
        return true;
    }
    CLSID clsid {};
    char16_t buffer[260];
    if (FAILED(CLSIDFromProgID(classId.GetString(), &clsid)) || StringFromGUID2(clsid, buffer, 260) == 0)
        return false;
    text.Set(buffer);
    return true;
}

int Cy_AxHost::IsInstalled()
{
    Cy_XString text;
    if (!wrapperObject || !ClsidText(wrapperObject->classId, text))
        return 0;
    const Cy_XString tail = text + u"\\InprocServer32";
    Cy_Registry key;
    return key.OpenKey(plat::HKEY_CLASSES_ROOT, (Cy_XString(u"CLSID\\") + tail).GetString(), plat::KEY_READ) ||
                   key.OpenKey(plat::HKEY_CURRENT_USER,
                               (Cy_XString(u"SoftWare\\Classes\\CLSID\\") + tail).GetString(), plat::KEY_READ)
               ? 1
               : 0;
}

int Cy_AxHost::Create()
{
    m_installStage = 0;
    if (!wrapperObject || wrapperObject->classId.IsEmpty())
        return -1;
    const Cy_XString classId = wrapperObject->classId;
    if (!wrapperObject->codebase.IsEmpty())
        CheckInstalledVersion();
    CLSID clsid {};
    IUnknown* control = nullptr;
    if (FAILED(ClsidOf(classId, &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&control))) ||
        !control)
        return -1;
    if (m_control) {
        // A repeated Create: the site and the class wrap let go of the
        // last control before it goes; they stay for the new one.
        if (m_site)
            m_site->ReleaseControl();
        if (m_classWrap)
            m_classWrap->DetachDispatch();
        m_control->Release();
    }
    m_control = control;
    if (!m_snapshot)
        m_snapshot = new (std::nothrow) Cy_RawImage;
    HWND parent = wrapperObject->parentWindow;
    if (wrapperObject->windowed) {
        m_windowed = 1;
        if (CreateWindowed(parent) != 0)
            return -1;
    }
    if (!m_container)
        m_container = new Cy_AxContainerImpl;
    if (!m_container)
        return -1;
    m_container->windowHandle = m_windowed ? ControlWindowHandle() : parent;
    if (!m_site)
        m_site = new Cy_AxSite;
    if (!m_site)
        return -1;
    m_site->Attach(this, m_control, m_container, wrapperObject->adjustAlpha);
    if (!m_classWrap)
        m_classWrap = new Cy_AxClassWrap(this);
    if (m_classWrap) {
        m_classWrap->LoadClassInfo(classId.GetString());
        IDispatch* dispatch = nullptr;
        if (SUCCEEDED(m_control->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) && dispatch)
            m_classWrap->AttachDispatch(dispatch);
    }
    m_site->Load();
    m_site->ActivateInPlace();
    m_site->DoVerb(OLEIVERB_SHOW);
    EnableControl(wrapperObject->enable);
    if (m_classWrap) {
        for (int32_t i = 0; i < wrapperObject->parameters.GetSize(); ++i) {
            Cy_WrapperParam& param = wrapperObject->parameters[i];
            VARIANT result;
            VariantInit(&result);
            m_classWrap->SetPropertyByName(param.name.GetString(), &param.value, &result);
            VariantClear(&result);
        }
    }
    loaded = 1;
    if (clsid == kWebBrowserClsid && controlWindow)
        m_webBrowser = 1;
    return 0;
}

void Cy_AxHost::Unload(int keepWindow)
{
    // The control goes first: whatever it still holds of the site, the
    // container or the sinks is alive while it lets go.
    if (m_site)
        m_site->ReleaseControl();
    if (m_classWrap)
        m_classWrap->DetachDispatch();
    if (m_control) {
        m_control->Release();
        m_control = nullptr;
    }
    delete m_site;
    m_site = nullptr;
    delete m_classWrap;
    m_classWrap = nullptr;
    if (m_container)
        m_container->windowHandle = nullptr;
    delete m_container;
    m_container = nullptr;
    if (m_bindContext) {
        m_bindContext->Release();
        m_bindContext = nullptr;
    }
    delete m_download;
    m_download = nullptr;
    if (controlWindow && keepWindow == 0) {
        m_webBrowser = 0;
        HWND owner = GetParent(ControlWindowHandle());
        DestroyControlWindow();
        if (owner)
            SetFocus(owner);
    }
    if (m_snapshot) {
        m_snapshot->Clear();
        delete m_snapshot;
        m_snapshot = nullptr;
    }
    loaded = 0;
}

void Cy_AxHost::UpdateSnapshot(RECT* given)
{
    void* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    if (m_site && m_snapshot && given && given->right - given->left == m_site->GetRect().right - m_site->GetRect().left &&
        given->bottom - given->top == m_site->GetRect().bottom - m_site->GetRect().top &&
        m_site->GetSurface(&bits, &width, &height) == 0) {
        m_snapshot->Clear();
        m_snapshot->format = 32;
        m_snapshot->width = width;
        m_snapshot->height = height;
        m_snapshot->stride = width * 4;
        m_snapshot->length = width * height * 4;
        m_snapshot->ownsPixels = 0;
        m_snapshot->pixels = static_cast<uint8_t*>(bits);
    }
    CyMemFree(given);
}

v8::Local<v8::Value> Cy_AxHost::GetWrapperComponentHandle()
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    IDispatch* dispatch = nullptr;
    if (!m_control || FAILED(m_control->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch)
        return v8::Undefined(isolate);
    const int32_t handle = Cy_PluginObjectHandleManager::GetManager()->Register(dispatch, this, 0);
    if (handle == 0) {
        dispatch->Release();
        return v8::Undefined(isolate);
    }
    return v8::NumberObject::New(isolate, handle);
}

v8::Local<v8::Value> Cy_AxHost::GetAttribute(const char16_t* name)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!m_classWrap)
        return v8::Undefined(isolate);
    VARIANT result;
    VariantInit(&result);
    if (m_classWrap->GetPropertyByName(name, &result) != 0) {
        VariantClear(&result);
        return v8::Undefined(isolate);
    }
    v8::Local<v8::Value> value = ToScriptValue(&result);
    VariantClear(&result);
    return value;
}

void Cy_AxHost::SetAttribute(const char16_t* name, v8::Local<v8::Value> value)
{
    if (!m_classWrap)
        return;
    VARIANT argument;
    ToVariant(value, &argument);
    VARIANT result;
    VariantInit(&result);
    m_classWrap->SetPropertyByName(name, &argument, &result);
    VariantClear(&argument);
    VariantClear(&result);
}

void Cy_AxHost::SetPosition(int x, int y)
{
    if (m_windowed)
        SetPositionWindowed(x, y);
    else
        SetPositionWindowless(x, y);
}

void Cy_AxHost::UpdatePosition()
{
    if (!m_site)
        return;
    // A control window's place is kept (and posted) by ComputeRect; a
    // windowless control's is kept here.
    if (wrapperObject && wrapperObject->node) {
        Cy_Rect placed;
        ComputeRect(placed, 0);
        if (!m_windowed)
            rect = RECT {placed.left, placed.top, placed.right, placed.bottom};
    }
    if (m_windowed)
        UpdatePositionWindowed();
    else
        UpdatePositionWindowless();
}

void Cy_AxHost::ShowControl(int flag)
{
    if (m_site)
        m_site->SetVisible(flag);
    if (HWND control = ControlWindowHandle())
        ShowWindow(control, flag ? SW_SHOWNA : SW_HIDE);
}

void Cy_AxHost::EnableControl(int flag)
{
    if (m_site)
        m_site->SetEnable(flag);
    if (controlWindow)
        controlWindow->SetEnable(flag);
}

void Cy_AxHost::FocusControl(int flag)
{
    HWND control = ControlWindowHandle();
    if (flag && control && GetFocus() != control)
        SetFocus(control);
}

int Cy_AxHost::PreTranslateMessage(MSG& msg)
{
    if (!m_site)
        return 0;
    if (msg.message >= WM_MOUSEFIRST && msg.message <= 0x20D)
        return 0;
    LRESULT result = 0;
    return m_site->RouteMessage(msg.message, msg.wParam, msg.lParam, &result);
}

int Cy_AxHost::TranslateAccelerator(MSG& msg)
{
    IOleInPlaceActiveObject* active = m_site ? m_site->ActiveObject() : nullptr;
    return active && active->TranslateAccelerator(&msg) == S_OK ? 1 : 0;
}

int Cy_AxHost::DrawSnapshot()
{
    if (!m_site)
        return 0;
    m_site->DrawSnapshot();
    return 1;
}

}  // namespace lumrt
