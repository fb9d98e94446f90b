// Cy_FileDialogEventInfo's class object and its three read-only members;
// the chosen value is whatever the message gave, so it has an accessor.
#include "lumwidgets/Dialog/Cy_FileDialogEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <array>
#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDialogEventInfo, Cy_EventInfo, 1, 0)

namespace {

template <auto Getter>
constexpr _MAP_OBJPROP_INFO InfoRow(const char* name, int32_t typeCode, const char* help)
{
    return CyDescribed(CyPropRow<Getter>(name, 0, 0, help, "", 8), {.level = 0x10, .typeCode = typeCode});
}

const auto kInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    InfoRow<CyReadMember<&Cy_FileDialogEventInfo::reason>>("reason", 0, "Reason Property"),
    InfoRow<CyReadMember<&Cy_FileDialogEventInfo::path>>("path", 1, "Path Property"),
    InfoRow<&Cy_FileDialogEventInfo::get_virtualfiles>("virtualfiles", 5, "VirtualFiles Property"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDialogEventInfo, Cy_EventInfo, kInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_FileDialogEventInfo::get_virtualfiles(Cy_Variant& out) const
{
    out = virtualFiles;
    return 0;
}
