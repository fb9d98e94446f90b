// Cy_CoverForm's method row; its properties are the form base's. The row's
// handler is the cover's own, which comes with its behaviour; until then a
// call answers 0x85000002.
#include "lumwidgets/Form/Cy_CoverForm.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <span>

CY_IMPLEMENT_TYPE(Cy_CoverForm, Cy_FormBase, "CoverForm")

const char* Cy_CoverForm::GetTypeName() const { return _TypeName(); }

namespace {

// The design tools show no signature for it.
constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyOwnMethodRow("activateDialog", "", 0, 0, 1, 0x0),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_CoverForm, Cy_FormBase, std::span<const _MAP_OBJPROP_INFO>(), kMethods)
