// The grid library's class table: its fifteen script classes in the order
// the tools know them by, and the five exports over it. The Grid is the
// component; cells and bands live inside a grid's format, and the event
// infos are the arguments of the grid's events.
#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_CellBand.h"

#include "lumbase/object/Cy_InnerClassTable.h"

#include <array>

namespace {

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("Grid", Cy_Grid, 17, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Cell", Cy_Cell, 17, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("Band", Cy_CellBand, 17, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("GridMouseEventInfo", Cy_GridMouseEventInfo, 17, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridClickEventInfo", Cy_GridClickEventInfo, 17, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridSubClickEventInfo", Cy_GridSubClickEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridSelectEventInfo", Cy_GridSelectEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridDragEventInfo", Cy_GridDragEventInfo, 17, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridEditEventInfo", Cy_GridEditEventInfo, 17, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridFormatChangedEventInfo", Cy_GridFormatChangedEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridTreeStatusEventInfo", Cy_GridTreeStatusEventInfo, 17, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridEditCharEventInfo", Cy_GridEditCharEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridEditTextChangeEventInfo", Cy_GridEditTextChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridEditTextChangedEventInfo", Cy_GridEditTextChangedEventInfo, 0,
                       CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("GridSizeChangedEventInfo", Cy_GridSizeChangedEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)
