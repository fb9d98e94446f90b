// The plug-in instance: creation, parameters, the window, page events,
// element resizing, message hooks and teardown.
#include "Cy_KestrelixPlugin.h"

#include "Cy_NPBrowser.h"
#include "Cy_NPPlaceholder.h"
#include "Cy_NPScriptObject.h"

#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <cstring>

namespace lumrt {

namespace {

using np::NPN_GetProperty;
using np::NPN_GetStringIdentifier;
using np::NPN_Invoke;
using np::NPN_ReleaseObject;
using np::NPN_ReleaseVariantValue;

constexpr char16_t kPlaceholderText[] = u"lumetraplatform14 Plugin";

// The UTF-8 strings of the page event arguments live as long as the call.
struct TextArg {
    explicit TextArg(const Cy_XString& text) : utf8(text.ToUtf8String()) {}
    NPVariant Variant() const
    {
        NPVariant v;
        STRINGN_TO_NPVARIANT(utf8.data(), static_cast<uint32_t>(utf8.size()), v);
        return v;
    }
    std::string utf8;
};

// The property obj.name as an object, one reference; null otherwise.
NPObject* ObjectProperty(NPP instance, NPObject* object, const char* name)
{
    NPVariant value;
    VOID_TO_NPVARIANT(value);
    if (!object || !NPN_GetProperty(instance, object, NPN_GetStringIdentifier(name), &value))
        return nullptr;
    if (value.type == NPVariantType_Object)
        return value.value.objectValue;
    NPN_ReleaseVariantValue(&value);
    return nullptr;
}

}  // namespace

Cy_KestrelixPlugin::Cy_KestrelixPlugin(NPP instance) : m_instance(instance) {}

Cy_KestrelixPlugin::~Cy_KestrelixPlugin()
{
    NPN_ReleaseObject(m_pageWindow);
    m_pageWindow = nullptr;
    if (m_scriptable) {
        // A page that keeps the object reaches nothing from now on.
        static_cast<Cy_NPScriptObject*>(m_scriptable)->instance = nullptr;
        NPN_ReleaseObject(m_scriptable);
        m_scriptable = nullptr;
    }
    RemoveHooks();
}

void Cy_KestrelixPlugin::Create()
{
    NPObject* window = nullptr;
    if (np::NPN_GetValue(m_instance, NPNVWindowNPObject, &window) == NPERR_NO_ERROR)
        m_pageWindow = window;
    CyNPRefreshIdentifiers();
    SetDefaults();
    SetModuleFolder();
    InstallHooks();
    ReadPageUrl();
    m_hostKind = kHostKindPlugin;
}

void Cy_KestrelixPlugin::ReadPageUrl()
{
    NPObject* document = Document();
    if (!document)
        return;
    NPVariant url;
    VOID_TO_NPVARIANT(url);
    if (NPN_GetProperty(m_instance, document, NPN_GetStringIdentifier("URL"), &url)) {
        if (url.type == NPVariantType_String)
            m_pageUrl.SetUtf8(url.value.stringValue.UTF8Characters,
                              static_cast<int32_t>(url.value.stringValue.UTF8Length));
        NPN_ReleaseVariantValue(&url);
    }
    NPN_ReleaseObject(document);
}

NPObject* Cy_KestrelixPlugin::Document()
{
    return ObjectProperty(m_instance, m_pageWindow, "document");
}

void Cy_KestrelixPlugin::ApplyParameters(int16_t count, char* names[], char* values[])
{
    for (int16_t i = 0; names && values && i < count; ++i) {
        if (!names[i] || !values[i])
            continue;
        if (std::strcmp(names[i], "id") == 0) {
            // Longer ids are cut, as the element's own field holds no more.
            m_elementId.assign(values[i], strnlen(values[i], kElementIdLimit));
            continue;
        }
        CyNPSetPropertyFromText(this, names[i], values[i]);
    }
}

NPError Cy_KestrelixPlugin::SetWindow(NPWindow* window)
{
    if (!window)
        return NPERR_GENERIC_ERROR;
    if (m_attached || !window->window)
        return NPERR_NO_ERROR;
    HWND hwnd = static_cast<HWND>(window->window);
    if (!IsWindow(hwnd))
        return NPERR_GENERIC_ERROR;
    m_window = hwnd;
    m_replacedProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Cy_KestrelixPlugin::PluginWindowProc)));
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Cy_HostInstanceList::Append(this);
    m_browserWindow = window;
    m_attached = 1;
    if (m_autoStart == 1)
        Run();
    return NPERR_NO_ERROR;
}

void Cy_KestrelixPlugin::Teardown()
{
    Cy_HostInstanceList::Remove(this);
    if (m_window && IsWindow(m_window)) {
        if (m_replacedProc)
            SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_replacedProc));
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        // The window's own reference goes with its native window, inside
        // Destroy: ours keeps the object alive until Destroy is done.
        if (Cy_ObjectPtrT<Cy_Window> engine = Cy_Window::GetWindowObject(GetTopWindow(m_window)))
            engine->Destroy();
    }
    m_replacedProc = nullptr;
    m_window = nullptr;
    m_browserWindow = nullptr;
    StopRuntime();
    m_attached = 0;
}

NPObject* Cy_KestrelixPlugin::GetScriptableObject()
{
    if (!m_scriptable)
        m_scriptable = np::NPN_CreateObject(m_instance, CyNPScriptClass());
    return m_scriptable ? np::NPN_RetainObject(m_scriptable) : nullptr;
}

int32_t Cy_KestrelixPlugin::ResizeElement(int32_t width, int32_t height)
{
    NPObject* document = Document();
    if (!document)
        return -1;
    const std::string id = m_elementId;
    NPVariant arg;
    STRINGN_TO_NPVARIANT(id.data(), static_cast<uint32_t>(id.size()), arg);
    NPVariant found;
    VOID_TO_NPVARIANT(found);
    const bool called =
        NPN_Invoke(m_instance, document, NPN_GetStringIdentifier("getElementById"), &arg, 1, &found);
    NPN_ReleaseObject(document);
    if (!called)
        return -1;
    if (found.type != NPVariantType_Object) {
        NPN_ReleaseVariantValue(&found);
        return -1;
    }
    NPObject* style = ObjectProperty(m_instance, found.value.objectValue, "style");
    NPN_ReleaseVariantValue(&found);
    if (!style)
        return -1;
    NPVariant size;
    INT32_TO_NPVARIANT(width, size);
    np::NPN_SetProperty(m_instance, style, NPN_GetStringIdentifier("width"), &size);
    INT32_TO_NPVARIANT(height, size);
    np::NPN_SetProperty(m_instance, style, NPN_GetStringIdentifier("height"), &size);
    NPN_ReleaseObject(style);
    return 0;
}

bool Cy_KestrelixPlugin::CallPage(PageEvent event, const NPVariant* args, uint32_t count, NPVariant* result)
{
    if (m_handlers[event].IsEmpty() || !m_pageWindow)
        return false;
    const std::string name = m_handlers[event].ToUtf8String();
    NPVariant answer;
    VOID_TO_NPVARIANT(answer);
    const bool called = NPN_Invoke(m_instance, m_pageWindow, NPN_GetStringIdentifier(name.c_str()), args, count,
                                   &answer);
    if (called && result)
        *result = answer;
    else if (called)
        NPN_ReleaseVariantValue(&answer);
    return called;
}

int32_t Cy_KestrelixPlugin::OnLoad(const Cy_XString& url)
{
    if (m_handlers[kEventLoad].IsEmpty())
        return 0;
    if (m_autoSize == 1)
        if (HWND engine = GetEngineWindow()) {
            Cy_Rect rect;
            Cy_Window::GetWindowRect(engine, &rect);
            ResizeElement(rect.right - rect.left, rect.bottom - rect.top);
        }
    const TextArg text(url);
    const NPVariant arg = text.Variant();
    CallPage(kEventLoad, &arg, 1);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnLoadingGlobalVariables(const Cy_XString& url)
{
    const TextArg text(url);
    const NPVariant arg = text.Variant();
    CallPage(kEventLoadingGlobalVariables, &arg, 1);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnLoadTypeDefinition(const Cy_XString& url)
{
    const TextArg text(url);
    const NPVariant arg = text.Variant();
    CallPage(kEventLoadTypeDefinition, &arg, 1);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnError(const Cy_XString& code, const Cy_XString& message)
{
    const TextArg first(code), second(message);
    const NPVariant args[2] = {first.Variant(), second.Variant()};
    CallPage(kEventError, args, 2);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnBeforeExit(int32_t& closeFlag)
{
    NPVariant answer;
    VOID_TO_NPVARIANT(answer);
    if (!CallPage(kEventBeforeExit, nullptr, 0, &answer))
        return 0;
    if (answer.type == NPVariantType_Bool)
        closeFlag = answer.value.boolValue ? 1 : 0;
    NPN_ReleaseVariantValue(&answer);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnExit()
{
    CallPage(kEventExit, nullptr, 0);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnCommunication(int32_t start)
{
    NPVariant arg;
    BOOLEAN_TO_NPVARIANT(start != 0, arg);
    CallPage(kEventCommunication, &arg, 1);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnUserNotify(int32_t id, const Cy_XString& message)
{
    const TextArg text(message);
    NPVariant args[2];
    INT32_TO_NPVARIANT(id, args[0]);
    args[1] = text.Variant();
    CallPage(kEventUserNotify, args, 2);
    return 0;
}

int32_t Cy_KestrelixPlugin::OnAddLog(const Cy_XString& message)
{
    const TextArg text(message);
    const NPVariant arg = text.Variant();
    CallPage(kEventAddLog, &arg, 1);
    return 0;
}

LRESULT Cy_KestrelixPlugin::PluginWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* plugin = reinterpret_cast<Cy_KestrelixPlugin*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!plugin)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        if (HWND engine = plugin->GetEngineWindow()) {
            if (plugin->m_autoSize != 0) {
                Cy_Rect rect;
                Cy_Window::GetWindowRect(engine, &rect);
                plugin->ResizeElement(rect.right - rect.left, rect.bottom - rect.top);
            } else {
                SetWindowPos(engine, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam),
                             SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER);
            }
        }
        break;
    case WM_PAINT:
        if (!plugin->GetEngineWindow()) {
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            PaintPlaceholder(hwnd, kPlaceholderText);
            EndPaint(hwnd, &paint);
            return 0;
        }
        break;
    case WM_ERASEBKGND: return 1;
    default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace lumrt
