// The item event infos' class objects and rows: index, and for a change the
// old and new path. Their maps merge with the event info's.
#include "lumwidgets/File/Cy_FileUploadItemEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

namespace {

using I = Cy_FileUploadItemEventInfo;
using C = Cy_FileUploadItemChangeEventInfo;

// Builds the script property rows of both item event infos and ties them to their classes. InfoRow
// fixes what the rows share, so a row gives just its accessors, name, help text and type code: 0
// for the int32_t index, 1 for the two strings.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO InfoRow(const char* name, const char* help, int32_t typeCode)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, -1, 0, help, "", 8), {.level = 1, .typeCode = typeCode});
}

constexpr _MAP_OBJPROP_INFO kItemRows[] = {
    InfoRow<CyReadMember<&I::index>, CyWriteMember<&I::index>>("index", "index Property", 0),
};
// The index row is listed again because both maps merge with Cy_EventInfo's and not with
// kItemRows.
constexpr _MAP_OBJPROP_INFO kChangeRows[] = {
    InfoRow<CyReadMember<&C::index>, CyWriteMember<&C::index>>("index", "index Property", 0),
    InfoRow<CyReadMember<&C::oldValue>, CyWriteMember<&C::oldValue>>("oldvalue", "oldvalue Property", 1),
    InfoRow<CyReadMember<&C::newValue>, CyWriteMember<&C::newValue>>("newvalue", "newvalue Property", 1),
};

using EventInfoMaps = CyMapBases<Cy_EventInfo, Cy_EventInfo>;

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadItemEventInfo, Cy_WinMsgEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadItemEventInfo, EventInfoMaps, kItemRows, {})
CY_IMPLEMENT_WIDGET_CLASS(Cy_FileUploadItemChangeEventInfo, Cy_FileUploadItemEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FileUploadItemChangeEventInfo, EventInfoMaps, kChangeRows, {})
