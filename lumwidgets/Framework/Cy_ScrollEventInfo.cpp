// The scroll event info: the exported type texts, its class object and its
// two read-only script members.
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

// Each row of CY_SCROLL_TYPES becomes one pointer constant, matching the declaration the header
// makes from the same list. A new type therefore needs only a new row there.
#define CY_DEFINE_SCROLL_TYPE(name, text, code) extern "C" const char* const __scrolltype_##name = text;
CY_SCROLL_TYPES(CY_DEFINE_SCROLL_TYPE)
#undef CY_DEFINE_SCROLL_TYPE

namespace {

using S = Cy_ScrollEventInfo;

// Works on its own copy of the row and returns it, so the table below can be built as a constant.
_MAP_OBJPROP_INFO InfoRow(_MAP_OBJPROP_INFO row, int32_t typeCode, const char* defaultText)
{
    row.info.typeCode = typeCode;
    row.info.defaultText = defaultText;
    row.info.designFlag = 1;
    return row;
}

const auto kScrollInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    InfoRow(CyPropRow<&S::get_type>("type", -1, 0, "", "", 8), 1, ""),
    InfoRow(CyPropRow<&S::get_pos>("pos", -1, 0, "", "", 8), 0, "0"),
});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_ScrollEventInfo, Cy_EventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ScrollEventInfo, Cy_EventInfo, kScrollInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ScrollEventInfo::~Cy_ScrollEventInfo() = default;

// subPos is not copied either, so an info that takes over a range keeps its own sub-position.
void Cy_ScrollEventInfo::CopyRange(const Cy_ScrollEventInfo& other)
{
    min = other.min;
    max = other.max;
    pos = other.pos;
    line = other.line;
    lineDown = other.lineDown;
    lineUp = other.lineUp;
    page = other.page;
    pageUp = other.pageUp;
    pageDown = other.pageDown;
    view = other.view;
}

int32_t Cy_ScrollEventInfo::get_type(Cy_Variant& out) const
{
    // SetType accepts a null pointer; scripts then read an empty text.
    out.Set(Cy_XString(type ? type : ""));
    return 0;
}

int32_t Cy_ScrollEventInfo::get_pos(Cy_Variant& out) const
{
    // Until something fills the info, scripts read the initial -1.
    out.Set(pos);
    return 0;
}
