// The style value classes' table, looked up by index and by type name.
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"

#include "lumbase/object/Cy_ClassPublication.h"

CY_DECLARE_PUBLISHED_TABLE(Style);

namespace {

Cy_ClassPublication& StyleTable()
{
    return CY_PUBLISHED_TABLE(Style);
}

}  // namespace

const char* CyStyleClassTableFault()
{
    return StyleTable().Fault();
}

extern "C" {

int32_t GetStyleInnerClassMapCount()
{
    return StyleTable().GetCount();
}

const char* GetStyleInnerClassName(int32_t index)
{
    return StyleTable().GetName(index);
}

Cy_ClassObjectBase* GetStyleInnerClass(int32_t index)
{
    return StyleTable().Create(index);
}

int32_t GetStyleInnerClassIdx(const char* name)
{
    return StyleTable().IndexOf(name);
}

}  // extern "C"
