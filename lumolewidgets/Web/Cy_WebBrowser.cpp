// The web browser's class object, its description for the wrapped layer
// (class id, the three control events with their infos), its creation
// tail (the address rules for the control, the native load handler) and
// its own road of a control event to script: a completed document fires
// only when it is the page's top document.
#include "lumolewidgets/Web/Cy_WebBrowser.h"

#include "lumolewidgets/Web/Cy_WebEventInfos.h"
#include "lumolewidgets/Web/Cy_WebKeywords.h"
#include "lumolewidgets/Base/Cy_AxUrlPolicy.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/UrlPolicy.h"
#include "platform/com/WebBrowser.h"

#include <array>
#include <string>

CY_IMPLEMENT_WIDGET_CLASS(Cy_WebBrowser, Cy_AxWrappedComponent, 0, 1)

namespace {

template <class Info> uintptr_t InfoTypeCode()
{
    return Info::_TypeCode();
}

// In g_Enum_EventMsieAxOrg's (and g_Enum_EventWeb's) order.
constexpr std::array<Cy_AxWrappedEvent, 3> kWebEvents = {{
    {"onerror", "onerror(obj:Object,e:lumetra.WebErrorEventInfo)", "WebErrorEventInfo",
        &InfoTypeCode<Cy_WebErrorEventInfo>, &Cy_WebErrorEventInfo::Make, "navigateerror"},
    {"onloadcompleted", "onloadcompleted(obj:Object,e:lumetra.WebLoadCompEventInfo)", "WebLoadCompEventInfo",
        &InfoTypeCode<Cy_WebLoadCompEventInfo>, &Cy_WebLoadCompEventInfo::Make, "documentcomplete"},
    {"onusernotify", "onusernotify(obj:Object,e:lumetra.WebTitleChangeEventInfo)", "WebTitleChangeEventInfo",
        &InfoTypeCode<Cy_WebTitleChangeEventInfo>, &Cy_WebTitleChangeEventInfo::Make, "titlechange"},
}};

constexpr Cy_AxWrappedClass kWebClass {
    "{8856F961-340A-11D0-A96B-00C04FD705A2}", kWebEvents, Cy_AxDecidingStep::AttachObject};

constexpr int32_t kNoInterface = int32_t(0x8500012bu);

// The URL a completed document reported, in the form the location has: a
// path with backslashes (past its first character) becomes a file URL
// with forward slashes.
std::string AsLocation(std::string url)
{
    const size_t backslash = url.find('\\');
    if (backslash == std::string::npos || backslash == 0)
        return url;
    if (url.compare(0, 7, "file://") != 0)
        url.insert(0, "file:///");
    for (char& c : url)
        if (c == '\\')
            c = '/';
    return url;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string TextOf(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

}  // namespace

Cy_WebBrowser::Cy_WebBrowser()
{
    m_bWindowed = 1;
    visible = 1;
}

Cy_WebBrowser::~Cy_WebBrowser()
{
    if (m_pUrlPolicy) {
        m_pUrlPolicy->Detach();
        m_pUrlPolicy->Release();
    }
}

int32_t Cy_WebBrowser::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return WrappedOnCreate(parent, node, args, argc);
}

int32_t Cy_WebBrowser::OnCreated()
{
    m_bPopupStyle = GetRootWindowProperty("layered");
    return WrappedOnCreated();
}

const Cy_AxWrappedClass& Cy_WebBrowser::WrappedClass() const
{
    return kWebClass;
}

int Cy_WebBrowser::IsAxEventRegistered(const Cy_XString& name)
{
    const Cy_AxWrappedEvent* surfaced = SurfacedEvent(name);
    return surfaced && surfaced->controlName && FindControlEvent(surfaced->name) ? 1 : 0;
}

// The control learns the address rules it loads by, and each completed
// load renews the component's bitmap of the control.
int32_t Cy_WebBrowser::AfterControlCreated()
{
    if (Cy_AxCanvas* canvas = AxCanvas()) {
        IUrlPolicyClient* client = nullptr;
        if (SUCCEEDED(canvas->QueryObject(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client))) && client) {
            if (!m_pUrlPolicy)
                m_pUrlPolicy = new Cy_AxUrlPolicy(this, Cy_AxUrlPolicy::kBrowser);
            (void)client->SetUrlPolicy(m_pUrlPolicy);
            client->Release();
        }
    }
    if (Cy_EventObject* loaded = FindControlEvent("onloadcompleted"))
        (void)loaded->AddHandler(this, CyEventHandler(&Cy_WebBrowser::onloadcomplete), 1);
    return 0;
}

int32_t Cy_WebBrowser::onloadcomplete(const Cy_Object*, Cy_Object*)
{
    Cy_Variant ignored;
    (void)method_refreshBitmap(nullptr, 0, ignored);
    return 0;
}

int32_t Cy_WebBrowser::FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result)
{
    const Cy_AxWrappedEvent* surfaced = SurfacedEvent(name);
    if (!surfaced || !surfaced->makeInfo || !FindControlEvent(surfaced->name))
        return 0;
    // The message holds the component while it travels.
    if (GetRefCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_EventInfo> info(surfaced->makeInfo(Cy_XString(surfaced->name), args));
    Cy_Window* platformWindow = PlatformWindow();
    if (!info || !platformWindow)
        return 0;
    if (surfaced == &kWebEvents[1]) {
        // Only the top document's completion: its URL is the browser's
        // location (a frame's is not).
        IWebBrowser2* browser = nullptr;
        Cy_AxCanvas* canvas = AxCanvas();
        if (canvas && FAILED(canvas->QueryObject(IID_IWebBrowser2, reinterpret_cast<void**>(&browser))))
            return kNoInterface;
        if (!browser)
            return 0;
        BSTR location = nullptr;
        const HRESULT hr = browser->get_LocationURL(&location);
        browser->Release();
        if (FAILED(hr))
            return hr;
        const Cy_XString locationText(location ? location : u"", int(SysStringLen(location)));
        SysFreeString(location);
        const Cy_Variable* reported = args ? args->GetAt(1) : nullptr;
        const std::string url = reported ? TextOf(reported->value.Deref().ToString()) : std::string();
        if (!EqualNoCase(TextOf(locationText), AsLocation(url)))
            return 0;
    }
    SendEventMessage(*platformWindow, *info, result);
    return 0;
}
