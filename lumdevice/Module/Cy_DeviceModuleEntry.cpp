// The device library's version export: the file carries its version as a
// note that GetModuleVersion reads back from the file on disk.
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <cstdint>

CY_MODULE_VERSION_EXPORT("2015,3,5,1")
