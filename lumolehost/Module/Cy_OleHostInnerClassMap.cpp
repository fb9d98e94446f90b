// The ActiveX host library's class table and the five exports over it:
// "ActiveX" (stat-ex 4) and "Plugin" (0x11), both controls (group 6).
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null and the status and the
// group 0, as a row of no class would be.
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

using Table = Cy_InnerClassTableT<kInnerClassRows>;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t GetInnerClassMapCount()
{
    return Table::GetCount();
}

__attribute__((visibility("default"))) const char* GetInnerClassName(int32_t index)
{
    return Table::GetName(index);
}

__attribute__((visibility("default"))) Cy_ClassObjectBase* CreateInnerClass(int32_t index)
{
    return Table::Create(index);
}

__attribute__((visibility("default"))) int32_t GetInnerClassStatEx(int32_t index)
{
    return Table::RowAt(index) ? Table::GetStatus(index) : 0;
}

__attribute__((visibility("default"))) int32_t GetInnerClassGroup(int32_t index)
{
    return Table::RowAt(index) ? Table::GetGroup(index) : 0;
}

}  // extern "C"
