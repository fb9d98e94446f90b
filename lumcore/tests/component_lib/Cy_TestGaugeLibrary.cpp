// The test component library's exports: its class table, filled by the
// classes' own files, and its version.
#include "lumbase/object/Cy_ClassPublication.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

CY_EXPORT_PUBLISHED_CLASSES(TestGauges)
CY_EXPORT_MODULE_VERSION("2026,12,29,1")
