// The grid library's load-time list (Cy_SheetLoadTime.h): the class objects
// of the grid, the format cell and the band, then the event infos', in the
// order of the grid's event table. Unload runs the list backwards, emptying
// each slot before its reference goes.
#include "lumsheet/Registration/Cy_SheetLoadTime.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

namespace {

#define CY_SHEET_CLASS_STEP(Class) \
    Cy_WidgetLoadStep { &Cy_WidgetLoadTime::BuildClassObject<Class>, &Cy_WidgetLoadTime::ReleaseClassObject<Class> }

constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    CY_SHEET_CLASS_STEP(Cy_Grid),
    CY_SHEET_CLASS_STEP(Cy_Cell),
    CY_SHEET_CLASS_STEP(Cy_CellBand),
    CY_SHEET_CLASS_STEP(Cy_GridMouseEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridClickEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridSubClickEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridDragEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridSelectEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridEditEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridFormatChangedEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridTreeStatusEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridEditCharEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridEditTextChangeEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridEditTextChangedEventInfo),
    CY_SHEET_CLASS_STEP(Cy_GridSizeChangedEventInfo),
};

bool g_loaded = false;

struct Cy_SheetLoadRun {
    Cy_SheetLoadRun() { CySheetLoad(); }
    ~Cy_SheetLoadRun() { CySheetUnload(); }
};
const Cy_SheetLoadRun g_loadRun;

}  // namespace

void CySheetLoad() { CyRunLoadSteps(kLoadSteps, g_loaded); }

void CySheetUnload() { CyUndoLoadSteps(kLoadSteps, g_loaded); }

bool CySheetLoaded() { return g_loaded; }
