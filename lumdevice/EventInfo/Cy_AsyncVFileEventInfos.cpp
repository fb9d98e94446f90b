// The asynchronous file's infos: the outcome of a file request (its
// reason, the text or bytes read, the file list, size and existence) and
// the error form. The request kind and the operation's name are kept at
// creation; the name is what eventid reads, since the firing itself writes
// the event's name ("onsuccess") there.
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AsyncVFileEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    // Shaped as the base's eventid row, which it stands in for.
    [] {
        _MAP_OBJPROP_INFO row = CyPropRow<&Info::get_eventid, &Info::set_eventid>("eventid", 0, 0, "", "0", 8);
        row.info.designFlag = 1;
        row.info.typeCode = 6;
        return row;
    }(),
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
    CyInfoProp<CyInfoText<&Info::textdata>>("textdata", CY_DEVICE_TYPE_TEXT, "TextData Property"),
    CyInfoProp<CyInfoBytesText<&Info::binarydata>>("binarydata", CY_DEVICE_TYPE_TEXT, "BinaryData Property"),
    CyInfoProp<CyInfoObject<&Info::fileattributelist>>("fileattributelist", CY_DEVICE_TYPE_TEXT,
                                                       "FileAttributeList Property"),
    CyInfoProp<CyInfoInt<&Info::filesize>>("filesize", CY_DEVICE_TYPE_INT, "FileSize Property"),
    CyInfoProp<CyInfoBool<&Info::fileisexist>>("fileisexist", CY_DEVICE_TYPE_BOOL, "FileisExist Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_AsyncVFileErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncVFileEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncVFileEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncVFileErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncVFileErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_AsyncVFileEventInfo::get_eventid(Cy_Variant& out) const
{
    out.Set(requesttext.IsEmpty() ? GetEventID() : requesttext);
    return 0;
}

int32_t Cy_AsyncVFileEventInfo::set_eventid(const Cy_Variant& value)
{
    requesttext = value.Deref().ToString();
    SetEventID(requesttext);
    return 0;
}
