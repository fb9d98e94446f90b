// The media player's class object, its description for the wrapped layer
// (class id, the three control events with their infos), the steps of its
// creation and teardown that are its own, and the road of its control's
// events to script: the control's play-state, position and error events
// become "onplaystatuschanged", "oncurrenttimechanged" and "onerror", and
// its media error becomes "onerror" too, with the error "Media error".
#include "lumolewidgets/Media/Cy_MediaPlayer.h"

#include "lumolewidgets/Media/Cy_MediaEventInfos.h"
#include "lumolewidgets/Media/Cy_MediaKeywords.h"
#include "lumolewidgets/Base/Cy_AxUrlPolicy.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/MediaPlayer.h"

#include <array>

CY_IMPLEMENT_WIDGET_CLASS(Cy_MediaPlayer, Cy_AxWrappedComponent, 0, 1)

namespace {

template <class Info>
uintptr_t InfoTypeCode()
{
    return Info::_TypeCode();
}

// In the order of g_Enum_EventMediaOgn and g_Enum_EventMedia.
constexpr std::array<Cy_AxWrappedEvent, 3> kMediaEvents = {{
    {"onplaystatuschanged", "onplaystatuschanged(obj:Object,e:lumetra.MediaPlayStateChangedEventInfo)",
     "MediaPlayStateChangedEventInfo", &InfoTypeCode<Cy_MediaPlayStateChangedEventInfo>,
     &Cy_MediaPlayStateChangedEventInfo::Make, "playstatechange"},
    {"oncurrenttimechanged", "oncurrenttimechanged(obj:Object,e:lumetra.MediaCurrentTimeChangedEventInfo)",
     "MediaCurrentTimeChangedEventInfo", &InfoTypeCode<Cy_MediaCurrentTimeChangedEventInfo>,
     &Cy_MediaCurrentTimeChangedEventInfo::Make, "positionchange"},
    {"onerror", "onerror(obj:Object,e:lumetra.MediaErrorEventInfo)", "MediaErrorEventInfo",
     &InfoTypeCode<Cy_MediaErrorEventInfo>, &Cy_MediaErrorEventInfo::Make, "error"},
}};

constexpr Cy_AxWrappedClass kMediaClass {"{6BF52A52-394A-11D3-B153-00C04F79FAA6}", kMediaEvents,
                                         Cy_AxDecidingStep::AttachObject};

constexpr int kErrorIndex = 2;
constexpr char kMediaErrorEvent[] = "mediaerror";

}  // namespace

Cy_MediaPlayer::Cy_MediaPlayer()
    : m_strScreenMode("none"), m_strMute("false"), m_strStartMode("false"), m_strRewindMode("true"),
      m_pUrlPolicy(new Cy_AxUrlPolicy(this, Cy_AxUrlPolicy::kPlayer))
{
    m_bCreated = 0;
    m_bWindowed = 1;
    // The host never draws this control into a bitmap.
    m_bMediaPlayer = 1;
}

// The host's destructor takes the control, the class information, the
// canvases and the window down; the media and the policy go here.
Cy_MediaPlayer::~Cy_MediaPlayer()
{
    ReleaseCreatedMedia();
    m_pUrlPolicy->Detach();
    m_pUrlPolicy->Release();
}

void Cy_MediaPlayer::ReleaseCreatedMedia()
{
    if (m_pCreatedMedia)
        m_pCreatedMedia->Release();
    m_pCreatedMedia = nullptr;
}

const Cy_AxWrappedClass& Cy_MediaPlayer::WrappedClass() const
{
    return kMediaClass;
}

// --- life ------------------------------------------------------------------------------

int32_t Cy_MediaPlayer::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The bundled player's server describes its class once it is loaded:
    // asking for its class object loads it, so that the class load below
    // finds the control's events on the first player of a process too.
    IClassFactory* factory = nullptr;
    if (SUCCEEDED(CoGetClassObject(CLSID_WindowsMediaPlayer, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                   reinterpret_cast<void**>(&factory))) &&
        factory)
        factory->Release();
    return WrappedOnCreate(parent, node, args, argc);
}

void Cy_MediaPlayer::BeforeAttributes()
{
    (void)SetProperty(Cy_XString("windowlessVideo"), Cy_Variant(Cy_XString("true")));
}

int32_t Cy_MediaPlayer::OnCreated()
{
    m_bPopupStyle = GetRootWindowProperty("layered");
    return WrappedOnCreated();
}

// A new player starts with no controls of its own showing, and learns at
// once what it may load: the recorded attributes ("url" among them) reach
// it only after this.
void Cy_MediaPlayer::ControlCreated()
{
    (void)PutUiMode(Cy_XString("none"));
    Cy_AxCanvas* axCanvas = AxCanvas();
    IUnknown* control = axCanvas ? axCanvas->GetControlObject() : nullptr;
    IUrlPolicyClient* client = nullptr;
    if (control && SUCCEEDED(control->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client))) &&
        client) {
        (void)client->SetUrlPolicy(m_pUrlPolicy);
        client->Release();
    }
}

void Cy_MediaPlayer::OnDestroy()
{
    (void)ClearClassInfo();
    if (m_pCreatedMedia) {
        ReleaseCreatedMedia();
        IWMPPlayer4* player = nullptr;
        if (QueryPlayer(player) == 0 && player) {
            IWMPControls* controls = nullptr;
            if (SUCCEEDED(player->get_controls(&controls)) && controls) {
                (void)controls->stop();
                controls->Release();
            }
            player->Release();
        }
    }
    Cy_AxWrappedComponent::OnDestroy();
}

// --- events ----------------------------------------------------------------------------

int Cy_MediaPlayer::IsAxEventRegistered(const Cy_XString& name)
{
    const int index = g_Enum_EventMediaOgn.Find(name);
    if (index >= 0 && FindControlEvent(g_Enum_EventMedia.GetAt(index)->name))
        return 1;
    if (name == kMediaErrorEvent && FindControlEvent(g_Enum_EventMedia.GetAt(kErrorIndex)->name))
        return 1;
    return 0;
}

int Cy_MediaPlayer::IsHandledEvent(int32_t dispid, const Cy_XString& name)
{
    const Cy_XString lowered = ScriptEventName(name);
    if (lowered == kMediaErrorEvent || HasControlEventRow(dispid))
        return IsAxEventRegistered(lowered);
    return 0;
}

bool Cy_MediaPlayer::Relay(Cy_EventInfo* made, Cy_Variant& result)
{
    Cy_ObjectPtrT<Cy_EventInfo> info(made);
    if (!info)
        return false;
    // Without a platform window the info is made and dropped: no script runs.
    if (Cy_Window* platformWindow = PlatformWindow())
        SendEventMessage(*platformWindow, *info, result);
    return true;
}

int32_t Cy_MediaPlayer::FireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result)
{
    // The message holds the component while it travels: one nobody counts
    // would be let go at its end.
    if (GetRefCount() <= 0)
        return 0;
    const Cy_XString lowered = ScriptEventName(name);
    for (int i = 0; i < g_Enum_EventMediaOgn.GetCount(); ++i) {
        const Cy_XString scriptName(g_Enum_EventMedia.GetAt(i)->name);
        if (!(lowered == g_Enum_EventMediaOgn.GetAt(i)->name) || !FindControlEvent(scriptName.GetString()))
            continue;
        const bool relayed = Relay(kMediaEvents[size_t(i)].makeInfo(scriptName, args), result);
        if (!relayed && i == kErrorIndex)
            return -1;
    }
    const Cy_XString onError(g_Enum_EventMedia.GetAt(kErrorIndex)->name);
    if (lowered == kMediaErrorEvent && FindControlEvent(onError.GetString()) &&
        !Relay(Cy_MediaErrorEventInfo::MakeWithText(onError, args, Cy_XString("Media error")), result))
        return -1;
    return 0;
}

int32_t Cy_MediaPlayer::method_fireeventfromsendmessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The wrapped layer's handler over this class's three info classes, in
    // the order they are looked for.
    return Cy_AxWrappedComponent::method_fireeventfromsendmessage(args, argc, result);
}
