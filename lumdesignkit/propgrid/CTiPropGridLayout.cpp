// The grid's layout members: while the designer edits a layout other than
// the default one, the rows show the form's or the component's values as
// that layout overrides them (marked in blue), the rows that must not
// change there are locked, and the layout information rows are filled.
// Layout elements and their style attributes come from form files; the
// style texts are read through the bounded readers of the style rules.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignkit/propgrid/values/TiPropStyleText.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignkit/util/TiNames.h"

namespace {

constexpr int kLayoutNormalPseudo = 1;

} // namespace

void CTiPropGrid::GetLayoutStyleProperties(const Cy_XString& style, _qds_style_properties& properties)
{
    const CString normal = XSTR_TO_CSTR(Cy_CSSObject::GetPseudoString(kLayoutNormalPseudo).GetString());
    TiLayoutStyleDeclarations(XSTR_TO_CSTR(style.GetString()), m_strPseudo, normal, properties.names,
                              properties.values);
}
