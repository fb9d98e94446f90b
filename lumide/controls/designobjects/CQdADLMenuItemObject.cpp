// The menu-item object's type and its eight rows (group 8); the level is
// shown read-only, as the editor sets it from the item's depth.
#include "lumide/controls/designobjects/CQdADLMenuItemObject.h"

#include "lumide/controls/designobjects/DesignObjectRows.h"

using namespace lumide::designobjects;

template <>
struct Cy_ScriptTable<CQdADLMenuItemObject> {
    using C = CQdADLMenuItemObject;
    static constexpr _MAP_OBJPROP_INFO kRows[] = {
        TextRow<C, &C::m_name>("name", {.editType = kEditText, .defaultText = "0"}),
        TextRow<C, &C::m_caption>("caption", {.editType = kEditText, .defaultText = "0"}),
        TextRow<C, &C::m_level>("level", {.editType = kEditNumber, .flags = kReadOnlyRow, .defaultText = "0"}),
        TextRow<C, &C::m_enable>("enable", {.editType = kEditBoolean, .defaultText = "0"}),
        TextRow<C, &C::m_checkbox>("checkbox", {.editType = kEditBoolean, .defaultText = "0"}),
        TextRow<C, &C::m_userdata>("userdata", {.editType = kEditText}),
        TextRow<C, &C::m_hotkey>("hotkey", {.editType = kEditHotKey, .typeName = "HotKey", .help = "HotKey Property"}),
        TextRow<C, &C::m_icon>("icon", {.editType = kEditImage, .typeName = "icon", .help = "icon Property"}),
    };
};

CY_IMPLEMENT_TYPE(CQdADLMenuItemObject, Cy_Object, "QdADLMenuItemObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdADLMenuItemObject, Cy_Object, Cy_ScriptTable<CQdADLMenuItemObject>::kRows, {})

const char* CQdADLMenuItemObject::GetTypeName() const
{
    return _TypeName();
}
