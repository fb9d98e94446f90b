// What a format cell answers a screen reader. Cells are not accessible
// objects of their own: the band asks them for a child's role and the
// cell names itself by the band it belongs to.
#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_GridFormatOwner.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <cstdio>
#include <strings.h>

int Cy_RawCell::GetAccessibleRole(int) { return kRoleCell; }

int Cy_RawCell::AccessibleLocation(int child, Cy_Rect& rect)
{
    rect = Cy_Rect();
    return child == 0 ? Cy_VisualObject::AccessibleLocation(0, rect) : 0;
}

Cy_XString Cy_RawCell::GetAccessibleName(int child)
{
    // The band holding the cell is its accessible parent; it is asked
    // directly, so naming a cell never makes platform accessible objects.
    const auto* band = dynamic_cast<const Cy_VisualObject*>(GetParentObject());
    const char* id = band ? band->GetName() : nullptr;
    const char* kind = !id ? nullptr : !strcasecmp(id, "head") ? "head" : !strcasecmp(id, "body") ? "body" : nullptr;
    if (!kind)
        return Cy_XString();
    char text[40];
    std::snprintf(text, sizeof text, "%s cell %d", kind, child);
    return Cy_XString(text);
}

int Cy_Cell::GetAccessibleRole(int)
{
    const Cy_GridFormatOwner* grid = GridOwner();
    if (!grid)
        return kRoleStaticText;
    int kind = -1;
    switch (GetEnumValue(kDisplaytype)) {
    case 7: kind = Cy_GridFormatOwner::kCtrlCheckBox; break;
    case 9: kind = Cy_GridFormatOwner::kCtrlCombo; break;
    case 11: kind = Cy_GridFormatOwner::kCtrlButton; break;
    case 12: kind = Cy_GridFormatOwner::kCtrlProgressBar; break;
    default: return kRoleStaticText;
    }
    // The control is the grid's; asking it for its role changes nothing.
    auto* control = const_cast<Cy_VisualObject*>(dynamic_cast<const Cy_VisualObject*>(grid->CellControlOf(kind)));
    return control ? control->GetAccessibleRole(0) : kRoleStaticText;
}
