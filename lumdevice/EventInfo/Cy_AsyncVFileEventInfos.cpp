// The asynchronous file's infos: the outcome of a file request (its
// reason, the text or bytes read, the file list, size and existence) and
// the error form. The request kind and text kept at creation are for the
// file object itself and have no property.
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AsyncVFileEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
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
