// The position rows' marks of CTiPositionRows.h.
#include "lumdesignkit/propgrid/CTiPositionRows.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <cstdint>

namespace {

// Carries position attributes from XML elements to the property grid's rows, as text, edited mark
// or colour; the elements are only read. The two side methods look up a row for each side, skip a
// side without one, and take a missing attribute as empty text. The third method works from the
// position type's name alone.
const char* Attr(_xmlNode* element, const char* name)
{
    const char* value = Cy_XmlNode(element).GetAttrStr(name);
    return value ? value : "";
}

// Red is in the low byte of a colour value and blue in the third, so this is blue.
constexpr uint32_t kBlue = 0xFF0000;

CTiPropGridItem* GridRow(CTiPropGrid* grid, const char* name)
{
    return grid ? grid->FindItem(XSTR_TO_CSTR(name), 1) : nullptr;
}

} // namespace

int CTiPositionRows::SetPositionPropBold(_xmlNode* element, CTiPropGrid* grid)
{
    if (!element || !grid)
        return 0;
    for (const char* side : CTiPositionUtil::Sides()) {
        CTiPropGridItem* row = GridRow(grid, side);
        if (!row)
            continue;
        const char* value = Attr(element, side);
        row->SetValue(XSTR_TO_CSTR(value));
        // A side the element lacks gets an empty text and loses its mark, so nothing remains of
        // the element shown before.
        row->SetItemEdit(*value ? 1 : 0);
    }
    return 1;
}

int CTiPositionRows::SetPositionPropBlue(CTiObject* object, CTiPropGrid* grid, _xmlNode* layout)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    if (!engine || !IsVisibleObject(engine) || !grid)
        return 0;
    // Once the layout has a position of its own, the element's sides no longer show through: with
    // left 10 in the layout and top 20 only in the element, left shows a blue 10 and top is empty.
    bool layoutHasSides = layout && CTiPositionUtil::HasPositionProperty(layout);
    for (const char* side : CTiPositionUtil::Sides()) {
        CTiPropGridItem* row = GridRow(grid, side);
        if (!row)
            continue;
        const char* overridden = layout ? Attr(layout, side) : "";
        if (*overridden) {
            row->SetValue(XSTR_TO_CSTR(overridden));
            row->SetValueColor(kBlue, 1);
            continue;
        }
        const char* own = object->GetNode() ? Attr(object->GetNode(), side) : "";
        row->SetValue(XSTR_TO_CSTR(layoutHasSides ? "" : own));
        // The second argument follows the element's own value, not the text shown, so the emptied
        // top row of that case still gets 1.
        row->SetValueColor(0, *own ? 1 : 0);
    }
    return 1;
}

int CTiPositionRows::ChangePositionPropColor(CTiPropGrid* grid, const char* positionType, const char* except)
{
    bool first = CompareStr(positionType, "position1") == 0;
    if (!grid || (!first && CompareStr(positionType, "position2") != 0))
        return 0;
    struct Mark {
        const char* row;
        bool authoritative;
    } marks[] = {{"position1", first}, {"anchor", first}, {"position2", !first}};
    for (const Mark& mark : marks) {
        // The row named by except keeps its present colour and mark, even when it belongs to the
        // authoritative form.
        if (CompareStrNoCase(mark.row, except) == 0)
            continue;
        if (CTiPropGridItem* row = GridRow(grid, mark.row))
            row->SetValueColor(mark.authoritative ? kBlue : 0, mark.authoritative ? 1 : 0);
    }
    return 1;
}
