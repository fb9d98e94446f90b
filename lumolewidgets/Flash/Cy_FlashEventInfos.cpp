// The Flash player's event infos: their class objects, their rows ("id"
// and their own values, then Cy_EventInfo's of other names) and how each
// is filled from the control event's arguments.
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashProgressEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashReadyStateChangeEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashFSCommandEventInfo, Cy_EventInfo, 1, 0)

namespace {

// Value kinds of the rows.
enum : int32_t {
    kNumberKind = 0,
    kTextKind = 1,
};

constexpr auto kProgressRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&Cy_FlashProgressEventInfo::get_percentdone, &Cy_FlashProgressEventInfo::set_percentdone>(
        "percentdone", kNumberKind, "0"),
});

constexpr auto kReadyStateRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&Cy_FlashReadyStateChangeEventInfo::get_newstate, &Cy_FlashReadyStateChangeEventInfo::set_newstate>(
        "newstate", kTextKind, ""),
});

constexpr auto kFSCommandRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&Cy_FlashFSCommandEventInfo::get_command, &Cy_FlashFSCommandEventInfo::set_command>("command", kTextKind,
                                                                                               ""),
    CyWrappedInfoRow<&Cy_FlashFSCommandEventInfo::get_args, &Cy_FlashFSCommandEventInfo::set_args>("args", kTextKind, ""),
});

// The control event's argument at index, or null when it sent fewer.
const Cy_Variant* ArgumentAt(const Cy_VariableArray* args, int index)
{
    const Cy_Variable* variable = args ? args->GetAt(index) : nullptr;
    return variable ? &variable->value.Deref() : nullptr;
}

int32_t NumberAt(const Cy_VariableArray* args, int index)
{
    const Cy_Variant* value = ArgumentAt(args, index);
    return value ? value->ToInt32() : 0;
}

Cy_XString TextAt(const Cy_VariableArray* args, int index)
{
    const Cy_Variant* value = ArgumentAt(args, index);
    return value ? value->ToString() : Cy_XString();
}

// A new info of class Info carrying its class object.
template <class Info>
Info* NewInfo(const Cy_XString& id, const Cy_VariableArray* args)
{
    Info* info = new Info(id, args);
    if (info && Info::GetClassObject())
        info->SetClassObjectBase(Info::GetClassObject());
    return info;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashProgressEventInfo, Cy_EventInfo, kProgressRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashReadyStateChangeEventInfo, Cy_EventInfo, kReadyStateRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashFSCommandEventInfo, Cy_EventInfo, kFSCommandRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

// --- progress -------------------------------------------------------------------------

Cy_EventInfo* Cy_FlashProgressEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<Cy_FlashProgressEventInfo>(id, args);
    if (info)
        info->m_nPercentDone = NumberAt(args, 0);
    return info;
}

int32_t Cy_FlashProgressEventInfo::get_percentdone(Cy_Variant& out) const
{
    out.Set(m_nPercentDone);
    return 0;
}

int32_t Cy_FlashProgressEventInfo::set_percentdone(const Cy_Variant& value)
{
    m_nPercentDone = value.Deref().ToInt32();
    return 0;
}

// --- ready state -------------------------------------------------------------------------

Cy_EventInfo* Cy_FlashReadyStateChangeEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<Cy_FlashReadyStateChangeEventInfo>(id, args);
    if (info)
        info->m_nNewState = NumberAt(args, 0);
    return info;
}

int32_t Cy_FlashReadyStateChangeEventInfo::get_newstate(Cy_Variant& out) const
{
    out.Set(m_nNewState);
    return 0;
}

int32_t Cy_FlashReadyStateChangeEventInfo::set_newstate(const Cy_Variant& value)
{
    m_nNewState = value.Deref().ToInt32();
    return 0;
}

// --- FSCommand -------------------------------------------------------------------------------

Cy_EventInfo* Cy_FlashFSCommandEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<Cy_FlashFSCommandEventInfo>(id, args);
    if (info) {
        info->m_strCommand = TextAt(args, 0);
        info->m_strArgs = TextAt(args, 1);
    }
    return info;
}

int32_t Cy_FlashFSCommandEventInfo::get_command(Cy_Variant& out) const
{
    out.Set(m_strCommand);
    return 0;
}

int32_t Cy_FlashFSCommandEventInfo::set_command(const Cy_Variant& value)
{
    m_strCommand = value.Deref().ToString();
    return 0;
}

int32_t Cy_FlashFSCommandEventInfo::get_args(Cy_Variant& out) const
{
    out.Set(m_strArgs);
    return 0;
}

int32_t Cy_FlashFSCommandEventInfo::set_args(const Cy_Variant& value)
{
    m_strArgs = value.Deref().ToString();
    return 0;
}
