// The ActiveX host library's class table and the five exports over it:
// "ActiveX" (stat-ex 4) and "Plugin" (0x11), both controls (group 6).
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null (Cy_InnerClassTable.h).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("ActiveX", Cy_AxComponent, 4, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("Plugin", Cy_PluginComponent, 0x11, CY_CLASSGROUP_COMPONENT),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)
