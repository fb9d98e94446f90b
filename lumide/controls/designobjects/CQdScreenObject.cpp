// The screen object's type and its eleven rows (group 19), each over the
// member of its name.
#include "lumide/controls/designobjects/CQdScreenObject.h"

#include "lumide/controls/designobjects/DesignObjectRows.h"

using namespace lumide::designobjects;

namespace screen_object_rows {

constexpr TextRowLook Look(int32_t editType, const char* help, const char* defaultText = "")
{
    return {.editType = editType, .defaultText = defaultText, .help = help, .group = 19, .field7 = -1};
}

} // namespace screen_object_rows

template <>
struct Cy_ScriptTable<CQdScreenObject> {
    using C = CQdScreenObject;
    static constexpr _MAP_OBJPROP_INFO kRows[] = {
        TextRow<C, &C::m_name>("name", screen_object_rows::Look(kEditText, "Screen Name Property")),
        TextRow<C, &C::m_type>("type", screen_object_rows::Look(kEditMultipleChoice, "Screen Type Property")),
        TextRow<C, &C::m_screenwidth>("screenwidth", screen_object_rows::Look(kEditNumber, "Screen Width Property")),
        TextRow<C, &C::m_sizeorientation>("sizeorientation",
                                          screen_object_rows::Look(kEditSingleChoice, "Screen Size Orientation Property")),
        TextRow<C, &C::m_autozoom>("autozoom", screen_object_rows::Look(kEditBoolean, "Screen AutoZoom Property", "0")),
        TextRow<C, &C::m_zoommin>("zoommin", screen_object_rows::Look(kEditText, "Screen ZoomMin Property")),
        TextRow<C, &C::m_zoommax>("zoommax", screen_object_rows::Look(kEditText, "Screen ZoomMax Property")),
        TextRow<C, &C::m_systemos>("systemos", screen_object_rows::Look(kEditMultipleChoice, "Screen SystemOs Property")),
        TextRow<C, &C::m_systemlocale>("systemlocale", screen_object_rows::Look(kEditMultipleChoice, "Screen SystemLocale Property")),
        TextRow<C, &C::m_formlayoutwidth>("formlayoutwidth", screen_object_rows::Look(kEditNumber, "Form Layout Width Property")),
        TextRow<C, &C::m_formlayoutheight>("formlayoutheight", screen_object_rows::Look(kEditNumber, "Form Layout Height Property")),
    };
};

CY_IMPLEMENT_TYPE(CQdScreenObject, Cy_Object, "QdScreenObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdScreenObject, Cy_Object, Cy_ScriptTable<CQdScreenObject>::kRows, {})

const char* CQdScreenObject::GetTypeName() const
{
    return _TypeName();
}
