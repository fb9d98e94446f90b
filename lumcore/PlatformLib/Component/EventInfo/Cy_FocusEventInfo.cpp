// The focus event infos: their class objects and the components they read
// from the focus record's canvases.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"

#include <array>
#include <span>

namespace {

using S = Cy_SetFocusEventInfo;
using K = Cy_KillFocusEventInfo;

constexpr auto kSetFocusInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&S::get_oldcomponent>("oldcomponent", 0, "0", "", 0),
    lum::inforows::Row<&S::get_oldreferencecomponent>("oldreferencecomponent", 0, "0", "", 0),
});

constexpr auto kKillFocusInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&K::get_newcomponent>("newcomponent", 0, "0", "", 0),
    lum::inforows::Row<&K::get_newreferencecomponent>("newreferencecomponent", 0, "0", "", 0),
});

// The focus record's canvas that field names, or null.
Cy_Canvas* FocusCanvas(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Canvas* CY_WINMSG_FOCUS_ARG::*field)
{
    const CY_WINMSG_FOCUS_ARG* focus = lum::inforecord::As<CY_WINMSG_FOCUS_ARG>(record);
    return focus ? focus->*field : nullptr;
}

Cy_Component* ComponentAt(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Canvas* CY_WINMSG_FOCUS_ARG::*field)
{
    return lum::inforecord::ComponentOfCanvas(FocusCanvas(record, field));
}

int32_t AnswerComponent(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Canvas* CY_WINMSG_FOCUS_ARG::*field,
                        Cy_Variant& out)
{
    if (Cy_Component* component = ComponentAt(record, field))
        out.SetObject(component, 0);
    return 0;
}

// Works out what a focus info over record answers for its two fields;
// false without a record.
bool KeepFocus(const CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Canvas* CY_WINMSG_FOCUS_ARG::*field,
               Cy_Canvas* CY_WINMSG_FOCUS_ARG::*referenceField, std::optional<Cy_KeptFocusComponents>& kept)
{
    if (kept || !lum::inforecord::As<CY_WINMSG_FOCUS_ARG>(record))
        return false;
    Cy_KeptFocusComponents values;
    (void)AnswerComponent(record, field, values.component);
    (void)AnswerComponent(record, referenceField, values.referenceComponent);
    kept = std::move(values);
    return true;
}

Cy_Component* KeptComponent(const Cy_Variant& held)
{
    return static_cast<Cy_Component*>(held.GetObjectRaw());
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SetFocusEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SetFocusEventInfo, Cy_WinMsgEventInfo, kSetFocusInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_KillFocusEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_KillFocusEventInfo, Cy_WinMsgEventInfo, kKillFocusInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_SetFocusEventInfo::~Cy_SetFocusEventInfo() = default;
Cy_KillFocusEventInfo::~Cy_KillFocusEventInfo() = default;

const char* Cy_SetFocusEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_KillFocusEventInfo::GetTypeName() const { return _TypeName(); }

// The record's previous focus is oldFocus, with oldBoundary as its
// reference canvas; the next is focusRequest, with newBoundary.
void S::KeepMessageRecord()
{
    if (KeepFocus(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::oldFocus, &CY_WINMSG_FOCUS_ARG::oldBoundary, m_kept))
        SetMessageArgument(nullptr);
}

void K::KeepMessageRecord()
{
    if (KeepFocus(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::focusRequest, &CY_WINMSG_FOCUS_ARG::newBoundary,
                  m_kept))
        SetMessageArgument(nullptr);
}

Cy_Component* S::GetRefComponent() const
{
    if (m_kept)
        return KeptComponent(m_kept->referenceComponent);
    return ComponentAt(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::oldBoundary);
}

int32_t S::get_oldcomponent(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->component);
        return 0;
    }
    return AnswerComponent(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::oldFocus, out);
}

int32_t S::get_oldreferencecomponent(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->referenceComponent);
        return 0;
    }
    return AnswerComponent(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::oldBoundary, out);
}

Cy_Component* K::GetRefComponent() const
{
    if (m_kept)
        return KeptComponent(m_kept->referenceComponent);
    return ComponentAt(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::newBoundary);
}

int32_t K::get_newcomponent(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->component);
        return 0;
    }
    return AnswerComponent(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::focusRequest, out);
}

int32_t K::get_newreferencecomponent(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->referenceComponent);
        return 0;
    }
    return AnswerComponent(GetMessageArgument(), &CY_WINMSG_FOCUS_ARG::newBoundary, out);
}

CY_PUBLISH_CLASS(Platform, 11, "SetFocusEventInfo", Cy_SetFocusEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 12, "KillFocusEventInfo", Cy_KillFocusEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
