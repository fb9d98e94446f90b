// The map's infos: the view (centre, view mode, zoom level) and the
// change info that shows the same, the error form, and the click and drag
// infos that add a location to the window layer's mouse infos.
#include "lumdevice/EventInfo/Cy_MapEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_MapEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoObject<&Info::centerlocation>>("centerlocation", CY_DEVICE_TYPE_OBJECT,
                                                    "CenterLocation Property"),
    CyInfoProp<CyInfoInt<&Info::viewmode>>("viewmode", CY_DEVICE_TYPE_INT, "ViewMode Property"),
    CyInfoProp<CyInfoInt<&Info::zoomlevel>>("zoomlevel", CY_DEVICE_TYPE_INT, "ZoomLevel Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_MapErrorEventInfo>();
constexpr _MAP_OBJPROP_INFO kClickRows[] = {
    CyInfoProp<CyInfoObject<&Cy_MapClickEventInfo::location>>("location", CY_DEVICE_TYPE_OBJECT, "Location Property"),
};
constexpr _MAP_OBJPROP_INFO kDragRows[] = {
    CyInfoProp<CyInfoObject<&Cy_MapDragEventInfo::location>>("location", CY_DEVICE_TYPE_OBJECT, "Location Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapChangeEventInfo, Cy_MapEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapChangeEventInfo, Cy_MapEventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())

// The click info's type chain runs through the click info; its rows merge
// the mouse info's map, which the click info uses as its own.
CY_IMPLEMENT_CLASS_OBJECT(Cy_MapClickEventInfo, Cy_ClickEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapClickEventInfo, Cy_MouseEventInfo, kClickRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapDragEventInfo, Cy_DragEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapDragEventInfo, Cy_DragEventInfo, kDragRows, std::span<const _MAP_OBJMETHOD_INFO>())
