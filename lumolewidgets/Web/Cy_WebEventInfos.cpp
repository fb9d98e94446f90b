// The web browser's event infos: their class objects, their rows ("id"
// and their own texts, then Cy_EventInfo's of other names) and how each
// is filled from the control event's arguments.
#include "lumolewidgets/Web/Cy_WebEventInfos.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_WebLoadCompEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_WebErrorEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_WIDGET_CLASS(Cy_WebTitleChangeEventInfo, Cy_EventInfo, 1, 0)

namespace {

constexpr int32_t kTextKind = 1;

using LoadInfo = Cy_WebLoadCompEventInfo;
using ErrorInfo = Cy_WebErrorEventInfo;
using TitleInfo = Cy_WebTitleChangeEventInfo;

constexpr auto kLoadRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&LoadInfo::get_url, &LoadInfo::set_url>("url", kTextKind, ""),
});

constexpr auto kErrorRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&ErrorInfo::get_url, &ErrorInfo::set_url>("url", kTextKind, ""),
    CyWrappedInfoRow<&ErrorInfo::get_frame, &ErrorInfo::set_frame>("frame", kTextKind, ""),
});

constexpr auto kTitleRows = std::to_array<_MAP_OBJPROP_INFO>({
    CyWrappedInfoIdRow(),
    CyWrappedInfoRow<&TitleInfo::get_title, &TitleInfo::set_title>("title", kTextKind, ""),
});

// The control event's argument at index as text; empty when it sent fewer
// (a missing argument reads as the null value).
Cy_XString ArgumentText(const Cy_VariableArray* args, int index)
{
    const Cy_Variable* variable = args ? args->GetAt(index) : nullptr;
    return variable ? variable->value.Deref().ToString() : Cy_XString();
}

template <class Info> Info* NewInfo(const Cy_XString& id, const Cy_VariableArray* args)
{
    Info* info = new Info(id, args);
    if (info && Info::GetClassObject())
        info->SetClassObjectBase(Info::GetClassObject());
    return info;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_WebLoadCompEventInfo, Cy_EventInfo, kLoadRows, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_WebErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(Cy_WebTitleChangeEventInfo, Cy_EventInfo, kTitleRows, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_EventInfo* Cy_WebLoadCompEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<LoadInfo>(id, args);
    if (info)
        info->m_strUrl = ArgumentText(args, 1);
    return info;
}

int32_t Cy_WebLoadCompEventInfo::get_url(Cy_Variant& out) const
{
    out.Set(m_strUrl);
    return 0;
}

int32_t Cy_WebLoadCompEventInfo::set_url(const Cy_Variant& value)
{
    m_strUrl = value.Deref().ToString();
    return 0;
}

Cy_EventInfo* Cy_WebErrorEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<ErrorInfo>(id, args);
    if (info) {
        info->m_strUrl = ArgumentText(args, 1);
        info->m_strFrame = ArgumentText(args, 2);
    }
    return info;
}

int32_t Cy_WebErrorEventInfo::get_url(Cy_Variant& out) const
{
    out.Set(m_strUrl);
    return 0;
}

int32_t Cy_WebErrorEventInfo::set_url(const Cy_Variant& value)
{
    m_strUrl = value.Deref().ToString();
    return 0;
}

int32_t Cy_WebErrorEventInfo::get_frame(Cy_Variant& out) const
{
    out.Set(m_strFrame);
    return 0;
}

int32_t Cy_WebErrorEventInfo::set_frame(const Cy_Variant& value)
{
    m_strFrame = value.Deref().ToString();
    return 0;
}

Cy_EventInfo* Cy_WebTitleChangeEventInfo::Make(const Cy_XString& id, const Cy_VariableArray* args)
{
    auto* info = NewInfo<TitleInfo>(id, args);
    if (info)
        info->m_strTitle = ArgumentText(args, 0);
    return info;
}

int32_t Cy_WebTitleChangeEventInfo::get_title(Cy_Variant& out) const
{
    out.Set(m_strTitle);
    return 0;
}

int32_t Cy_WebTitleChangeEventInfo::set_title(const Cy_Variant& value)
{
    m_strTitle = value.Deref().ToString();
    return 0;
}
