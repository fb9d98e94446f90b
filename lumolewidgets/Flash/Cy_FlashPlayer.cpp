// The Flash player's class object, its description for the wrapped layer
// (class id, the three control events with their infos) and the steps of
// its creation that are its own.
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"

#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <array>

CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashPlayer, Cy_AxComponent, 0, 1)

namespace {

template <class Info>
uintptr_t InfoTypeCode()
{
    return Info::_TypeCode();
}

// In g_Enum_Event's order: its value picks the entry.
constexpr std::array<Cy_AxWrappedEvent, 3> kFlashEvents = {{
    {"onprogress", "onprogress(obj:Object,e:lumetra.FlashProgressEventInfo)", "FlashProgressEventInfo",
     &InfoTypeCode<Cy_FlashProgressEventInfo>, &Cy_FlashProgressEventInfo::Make},
    {"onreadystatechange", "onreadystatechange(obj:Object,e:lumetra.FlashReadyStateChangeEventInfo)",
     "FlashReadyStateChangeEventInfo", &InfoTypeCode<Cy_FlashReadyStateChangeEventInfo>,
     &Cy_FlashReadyStateChangeEventInfo::Make},
    {"fscommand", "onfscommand(obj:Object,e:lumetra.FlashFSCommandEventInfo)", "FlashFSCommandEventInfo",
     &InfoTypeCode<Cy_FlashFSCommandEventInfo>, &Cy_FlashFSCommandEventInfo::Make},
}};

constexpr Cy_AxWrappedClass kFlashClass {"{D27CDB6E-AE6D-11CF-96B8-444553540000}", kFlashEvents, Cy_AxDecidingStep::CreateAxObject};

}  // namespace

Cy_FlashPlayer::Cy_FlashPlayer() : m_strPlaying("false"), m_strLoop("false"), m_strWMode("Transparent") {}

// The host's destructor takes the control, the class information, the
// canvases and the window down.
Cy_FlashPlayer::~Cy_FlashPlayer() = default;

int32_t Cy_FlashPlayer::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return WrappedOnCreate(parent, node, args, argc);
}

// The window mode follows the component's, before the element's own
// attributes (a "WMode" among them is kept as text but never sent).
void Cy_FlashPlayer::BeforeAttributes()
{
    m_strWMode = m_bWindowed ? "Window" : "Transparent";
    (void)SetProperty(Cy_XString("WMode"), Cy_Variant(m_strWMode));
}

int32_t Cy_FlashPlayer::OnCreated()
{
    m_bPopupStyle = GetRootWindowProperty("layered");
    return WrappedOnCreated();
}

int Cy_FlashPlayer::IsAxEventRegistered(const Cy_XString& name)
{
    return m_arAxEvent && m_arAxEvent->IndexOfName(name.GetString()) >= 0 ? 1 : 0;
}

const Cy_AxWrappedClass& Cy_FlashPlayer::WrappedClass() const
{
    return kFlashClass;
}
