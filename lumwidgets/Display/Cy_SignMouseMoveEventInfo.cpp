// Cy_SignMouseMoveEventInfo's class object and its one row.
#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SignMouseMoveEventInfo, Cy_EventInfo, 1, 0)

namespace {

constexpr _MAP_OBJPROP_INFO kSignInfoRows[] = {
    cy_widget_style_rows::Row<&Cy_SignMouseMoveEventInfo::get_pointlist>("pointlist", CY_PROPFLAG_READONLY, 100, "", "0",
                                                                   cy_widget_style_rows::kCategoryBehaviour, "", 1),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_SignMouseMoveEventInfo, Cy_EventInfo, kSignInfoRows, {})

int32_t Cy_SignMouseMoveEventInfo::get_pointlist(Cy_Variant& out) const
{
    out.Clear();
    out.SetObject(pointlist.Get(), 0);
    return 0;
}
