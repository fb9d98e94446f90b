// The standard component library's version export: its file version as
// the four comma-separated numbers component libraries report.
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

CY_EXPORT_MODULE_VERSION("2015,3,5,1")
