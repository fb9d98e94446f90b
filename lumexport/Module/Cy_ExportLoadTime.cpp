// The export library's load-time list, in the order Cy_ExportLoadTime.h
// gives.
#include "lumexport/Module/Cy_ExportLoadTime.h"

#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumexport/Import/Cy_ExcelImportObject.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumexport/Vocabulary/Cy_ExcelExportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportProgressEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportProgressEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExportConstants.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

namespace {

// Builds the library's class objects when it loads and drops them when it unloads. The constructor
// and destructor of g_loadRun call CyExportLoad and CyExportUnload, which pass the same step list
// and the same g_loaded flag to the step runners. The steps follow the row order of the class
// table in Cy_ExportInnerClassMap.cpp, so a new class goes in at the same place in both.
constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    CyClassObjectStep<Cy_ExportObjectAsync>(),
    CyClassObjectStep<Cy_ExportItem>(),
    CyClassObjectStep<Cy_ExportTypes>(),
    CyClassObjectStep<Cy_ExportItemTypes>(),
    CyClassObjectStep<Cy_ExcelExportEventInfo>(),
    CyClassObjectStep<Cy_ExcelExportProgressEventInfo>(),
    CyClassObjectStep<Cy_ExcelExportErrorEventInfo>(),
    CyClassObjectStep<Cy_ExportProgress>(),
    CyClassObjectStep<Cy_ExcelImportObject>(),
    CyClassObjectStep<Cy_ExcelImportEventInfo>(),
    CyClassObjectStep<Cy_ExcelImportErrorEventInfo>(),
    CyClassObjectStep<Cy_ImportTypes>(),
    CyClassObjectStep<Cy_ExcelImportProgressEventInfo>(),
};

// Constant-initialised, so it is already false when g_loadRun's constructor runs and is not reset
// afterwards.
bool g_loaded = false;

struct Cy_ExportLoadRun {
    Cy_ExportLoadRun() { CyExportLoad(); }
    ~Cy_ExportLoadRun() { CyExportUnload(); }
};
// Constructed among the library's static objects, whose order across source files is not fixed, so
// a load step must not rely on another file's dynamically initialised object.
const Cy_ExportLoadRun g_loadRun;

}  // namespace

void CyExportLoad()
{
    CyRunLoadSteps(kLoadSteps, g_loaded);
}

void CyExportUnload()
{
    CyUndoLoadSteps(kLoadSteps, g_loaded);
}

bool CyExportLoaded()
{
    return g_loaded;
}
