// The host core's other roads to the control: its OLE verbs (the
// designer's command list), the ambient properties a style change passes
// on, and the road of a control event to script.
//
// A control event reaches script through the application's platform
// window: FireEvent sends it message 0x0F01 with the component and an event
// info, and the window's handler calls the component's script method
// "fireeventfromsendmessage", which fires the component's event object of
// that name. The message is sent, not posted, so the handlers have run
// (and may have changed by-reference arguments) when FireEvent returns to
// the control's event sink.
#include "Host/Cy_AxHostBridge_p.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/com/OleSite.h"
#include "platform/com/OleVerb.h"

#include <strings.h>

namespace {

// The platform window's message that runs a control event's handlers.
constexpr UINT kFireEventMessage = 0x0F01;

}  // namespace

// --- the control's verbs ---------------------------------------------------------------

namespace {

// The control's IOleObject and its verb enumerator, released together.
struct VerbSource {
    IOleObject* object = nullptr;
    IEnumOLEVERB* verbs = nullptr;

    explicit VerbSource(IDispatch* control)
    {
        if (!control || FAILED(control->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object))))
            object = nullptr;
        if (object && FAILED(object->EnumVerbs(&verbs)))
            verbs = nullptr;
    }
    VerbSource(const VerbSource&) = delete;
    VerbSource& operator=(const VerbSource&) = delete;
    ~VerbSource()
    {
        if (verbs)
            verbs->Release();
        if (object)
            object->Release();
    }
    bool IsComplete() const { return object && verbs; }

    // Hands each verb (number, name) to take until the list ends or take
    // answers false; the names' memory is freed here.
    template <class Take>
    void Walk(Take take)
    {
        OLEVERB verb {};
        while (verbs->Next(1, &verb, nullptr) == S_OK) {
            const Cy_XString name = CyAxTextOf(verb.lpszVerbName);
            CoTaskMemFree(verb.lpszVerbName);
            if (!take(verb.lVerb, name))
                return;
        }
    }
};

}  // namespace

int Cy_AxHost::HostGetCommandList(std::vector<Cy_CodeStr>& list)
{
    list.clear();
    if (!m_pAxDispatch)
        return -1;
    VerbSource source(m_pAxDispatch);
    if (!source.IsComplete())
        return -1;
    source.Walk([&](LONG number, const Cy_XString& name) {
        for (Cy_CodeStr& entry : list)
            if (entry.code == number) {
                entry.text = name;
                return true;
            }
        list.push_back({number, name});
        return true;
    });
    return 0;
}

int Cy_AxHost::HostSetCommand(int32_t verb)
{
    Cy_Canvas* canvas = Owner().canvas.Get();
    if (!canvas)
        return -1;
    VerbSource source(m_pAxDispatch);
    if (!source.IsComplete())
        return -1;
    bool listed = false;
    source.Walk([&](LONG number, const Cy_XString&) {
        listed = number == verb;
        return !listed;
    });
    if (!listed)
        return -1;
    Cy_Rect client;
    Cy_Rect place;
    (void)canvas->GetClientRect(client, CY_COORD_CLIENT);
    (void)canvas->GetCanvasRect(place, CY_COORD_ABSOLUTE);
    const RECT target {client.left + place.left, client.top + place.top, client.right + place.left,
                       client.bottom + place.top};
    Cy_Window* root = canvas->GetRootWindow();
    const HWND parent = root ? root->GetWindowHandle() : nullptr;
    IOleClientSite* site = nullptr;
    if (FAILED(source.object->GetClientSite(&site)))
        site = nullptr;
    // In the designer the control runs the verb (a property page, say) and
    // then hides again, so that it stays inactive there.
    const bool design = Owner().IsDesign() != 0;
    Cy_AxCanvas* axCanvas = AxCanvas();
    if (design && axCanvas)
        (void)axCanvas->SetRect(RECT {0, 0, 0, 0});
    (void)source.object->DoVerb(verb, nullptr, site, -1, parent, &target);
    if (design)
        (void)source.object->DoVerb(OLEIVERB_HIDE, nullptr, site, -1, parent, &target);
    if (site)
        site->Release();
    return -1;
}

// --- ambient properties ---------------------------------------------------------------------

int32_t Cy_AxHost::HostAmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value)
{
    // The ambient dispatch ids of the styles a control takes from its host.
    static constexpr struct {
        const char* style;
        DISPID id;
    } kAmbient[] = {{"background", -701}, {"color", -704}, {"font", -703}};
    const char* style = name.GetString() ? name.GetString() : "";
    for (const auto& ambient : kAmbient)
        if (strcasecmp(style, ambient.style) == 0) {
            (void)m_AxClass->SetProperty(ambient.id, nullptr, 0, value);
            break;
        }
    return 0;
}

// --- control events ---------------------------------------------------------------------------

Cy_EventObject* Cy_AxHost::FindControlEvent(const char* name) const
{
    if (!m_arAxEvent)
        return nullptr;
    const int index = m_arAxEvent->IndexOfName(name);
    Cy_Object* object = index < 0 ? nullptr : m_arAxEvent->GetObjectAt(index);
    return object && object->IsInstanceOf(Cy_EventObject::_TypeCode()) ? static_cast<Cy_EventObject*>(object)
                                                                         : nullptr;
}

int Cy_AxHost::HostIsHandledEvent(int32_t dispid, const Cy_XString& name)
{
    if (!cy_axhost::HasEntries(m_mapInstProp) || !FindControlEvent(name.GetString()))
        return 0;
    return HasControlEventRow(dispid) ? 1 : 0;
}

bool Cy_AxHost::HasControlEventRow(int32_t dispid) const
{
    const int count = CyObjMapCount(m_mapInstProp);
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJITEM_INFO* item = m_mapInstProp->GetRow(i);
        if (item && item->kind == cy_axhost::kEventRowKind &&
            reinterpret_cast<const _MAP_OBJPROP_INFO*>(item)->info.propertyId == dispid)
            return true;
    }
    return false;
}

int32_t Cy_AxHost::HostFireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result)
{
    Cy_Component& owner = Owner();
    // Events fired while the form is still being made reach nobody.
    if (!(owner.statusFlags & CY_COMPONENT_CREATED) || !FindControlEvent(name.GetString()))
        return 0;
    // The message holds the component while it travels: one nobody counts
    // would be let go at its end.
    if (owner.GetRefCount() <= 0)
        return 0;
    Cy_Window* platformWindow = PlatformWindow();
    if (!platformWindow)
        return 0;
    Cy_ObjectPtrT<Cy_AxEventInfoObject> info(new Cy_AxEventInfoObject(name, args));
    if (!info)
        return 0;
    SendEventMessage(*platformWindow, *info, result);
    return 0;
}

Cy_Window* Cy_AxHost::PlatformWindow()
{
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(Owner().GetPlatformGlobal());
    return windows ? windows->GetEngineWindow() : nullptr;
}

void Cy_AxHost::SendEventMessage(Cy_Window& window, Cy_Object& info, Cy_Variant& result)
{
    Cy_Variant message[2];
    message[0].SetObjectValue(&Owner(), 0);
    message[1].SetObjectValue(&info, 0);
    (void)window.SendWindowMessage(kFireEventMessage, 2, message, &result);
}
