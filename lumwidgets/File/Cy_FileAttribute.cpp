// Cy_FileAttribute's type and method table.
#include "lumwidgets/File/Cy_FileAttribute.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

// Gives the attribute object its type identity and publishes four script methods as rows, which
// the last line joins to what comes from Cy_Object.
CY_IMPLEMENT_TYPE(Cy_FileAttribute, Cy_Object, "FileAttribute")

const char* Cy_FileAttribute::GetTypeName() const
{
    return _TypeName();
}

template <>
struct Cy_ScriptTable<Cy_FileAttribute> {
    static const _MAP_OBJMETHOD_INFO methods[4];
};

// The bound 4 stands in the declaration and here, so a fifth row does not compile until both are
// raised.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_FileAttribute>::methods[4] = {
    CyOwnMethodRow("isDirectory", "isDirectory()", 1001, 2, 16, 0x0),
    CyOwnMethodRow("isReadOnly", "isReadOnly()", 1002, 0, 16, 0x0),
    CyOwnMethodRow("isHidden", "isHidden()", 1003, 0, 0, 0x0),
    CyOwnMethodRow("isLink", "isLink()", 1005, 2, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileAttribute, Cy_Object, {}, Cy_ScriptTable<Cy_FileAttribute>::methods)
