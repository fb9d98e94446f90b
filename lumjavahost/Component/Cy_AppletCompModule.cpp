// The applet host library's class table, "AppletComp" (status 0x11, a
// visual component of group 6), the five inner-class exports over it and
// the version export. The class object is made when the library loads and
// lives until it is unloaded.
#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array kAppletClassRows = {
    CY_INNER_CLASS_ROW("AppletComp", Cy_AppletComp, 0x11, CY_CLASSGROUP_COMPONENT),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kAppletClassRows)
CY_MODULE_VERSION_EXPORT("2015,3,5,1")
