// Types and rows of the style file, theme file and component group objects.
#include "lumide/controls/designobjects/FileEntryObjects.h"

#include "lumide/controls/designobjects/DesignObjectRows.h"

using namespace lumide::designobjects;

// Registers three engine object types over Cy_Object, of which only the style entry brings a row;
// that row works on the same m_url that GetName and SetName use, so editing the url also renames
// the object.
template <>
struct Cy_ScriptTable<CQdStyleFileObject> {
    using C = CQdStyleFileObject;
    // Everything not given here keeps its TextRowLook default, so the row has flags 0, without
    // kReadOnlyRow, and sits in group 8.
    static constexpr _MAP_OBJPROP_INFO kRows[] = {
        TextRow<C, &C::m_url>("url", {.editType = kEditFile, .defaultText = "0"}),
    };
};

CY_IMPLEMENT_TYPE(CQdStyleFileObject, Cy_Object, "QdADLStyleObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdStyleFileObject, Cy_Object, Cy_ScriptTable<CQdStyleFileObject>::kRows, {})
const char* CQdStyleFileObject::GetTypeName() const
{
    return _TypeName();
}

CY_IMPLEMENT_TYPE(CQdThemeFileObject, Cy_Object, "QdADLThemeObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdThemeFileObject, Cy_Object, {}, {})
const char* CQdThemeFileObject::GetTypeName() const
{
    return _TypeName();
}

CY_IMPLEMENT_TYPE(CQdCompGroupObject, Cy_Object, "QdCompGroupObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdCompGroupObject, Cy_Object, {}, {})
const char* CQdCompGroupObject::GetTypeName() const
{
    return _TypeName();
}
