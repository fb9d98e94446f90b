// A band answers a screen reader for its cells: the cells are children
// addressed by number, never objects of their own, so every answer is
// computed from the child id, the band's cells and the grid's state at
// the time of the question. The numbering is arithmetic (a million rows
// cost nothing to address) and a band without cells has no children.
#include "lumsheet/Access/Cy_GridAccess.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <climits>
#include <strings.h>

namespace {

constexpr int kStateCollapsed = 0x400;
constexpr int kStateExpanded = 0x200;
constexpr int kStateSelected = 0x2;
constexpr int kStateChecked = 0x10;
constexpr int kStateOffArea = 0x8000 | 0x10000;
constexpr int kStateInvisible = 0x8000;
constexpr int kStateSelectable = 0x200000;
constexpr int kDispCheckBox = 7;
constexpr int kDispTree = 13;

Cy_GridAccess* GridOf(const Cy_CellBand& band) { return dynamic_cast<Cy_GridAccess*>(band.GetOwner()); }

bool IdIs(const Cy_CellBand& band, const char* id)
{
    const char* name = band.GetName();
    return name && *name && !strcasecmp(name, id);
}

}  // namespace

bool Cy_CellBand::IsHeadBand() const { return IdIs(*this, "head"); }
bool Cy_CellBand::IsBodyBand() const { return IdIs(*this, "body"); }

bool Cy_CellBand::ChildCell(int child, int& cellIndex, int32_t& row) const
{
    const int n = Count();
    if (child < 1 || n <= 0)
        return false;
    cellIndex = (child - 1) % n;
    row = IsHeadBand() ? Cy_GridCodes::kRowHead : IsBodyBand() ? (child - 1) / n : Cy_GridCodes::kRowSumm;
    return true;
}

int Cy_CellBand::ConvertCellToChildID(int cellIndex, int32_t row) const
{
    const int n = Count();
    if (row <= Cy_GridCodes::kNoRow || n <= 0)
        return 0;
    if (row == Cy_GridCodes::kRowHead || row == Cy_GridCodes::kRowSumm)
        return cellIndex + 1;
    const int64_t id = int64_t(row) * n + cellIndex + 1;
    return id > INT_MAX ? 0 : static_cast<int>(id);
}

int Cy_CellBand::GetAccessibleChildCount()
{
    const int n = Count();
    if (!IsBodyBand())
        return n;
    const Cy_GridAccess* grid = GridOf(*this);
    const int64_t count = grid ? int64_t(n) * std::max(grid->AccessRowCount(), 0) : 0;
    return static_cast<int>(std::min<int64_t>(count, INT_MAX));
}

int Cy_CellBand::GetAccessibleRole(int child)
{
    const Cy_GridAccess* grid = GridOf(*this);
    if (grid && grid->AccessTreeGrid())
        return kRoleOutlineItem;
    if (child == 0)
        return kRoleRow;
    int index = 0;
    int32_t row = 0;
    Cy_Cell* cell = ChildCell(child, index, row) ? Get(index) : nullptr;
    return cell ? cell->GetAccessibleRole(child) : kRoleStaticText;
}

// Cells have no accessible children of their own.
Cy_Accessible* Cy_CellBand::GetAccessibleChild(int) { return nullptr; }

Cy_XString Cy_CellBand::GetAccessibleDescription(int) { return Cy_XString(); }

int Cy_CellBand::AccessibleLocation(int child, Cy_Rect& rect)
{
    rect = Cy_Rect();
    Cy_GridAccess* grid = GridOf(*this);
    if (!grid)
        return 0;
    Cy_Rect work;
    if (child == 0) {
        work = IsHeadBand() ? grid->AccessHeadRect() : IsBodyBand() ? grid->AccessBodyRect()
                                                                        : grid->AccessSummRect();
    } else {
        int index = 0;
        int32_t row = 0;
        Cy_Cell* cell = ChildCell(child, index, row) ? Get(index) : nullptr;
        if (cell) {
            const Cy_CellSizeList* cols = grid->AccessCols();
            const int left = cols ? cols->CountLeft() : 0, right = cols ? cols->CountRight() : 0;
            // Every cell of the right fixed columns is placed with pivot
            // -2, as the cell rectangle expects.
            const int32_t pivot = cell->GetCol() < left                  ? Cy_GridCodes::kPivotLeft
                                  : right > 0 && cell->GetCol() >= Count() - right ? Cy_GridCodes::kPivotRight
                                                                                   : 0;
            work = grid->AccessCellRect(cell, this, row, pivot);
        }
    }
    rect = grid->AccessToScreen(work);
    return 0;
}

int Cy_CellBand::GetAccessibleDefaultAction(int child, Cy_XString& text)
{
    const int state = GetAccessibleState(child);
    if (state & kStateCollapsed)
        text = Cy_XString("Expand");
    else if (state & kStateExpanded)
        text = Cy_XString("Collapse");
    return 0;
}

// The default action of a tree cell whose edit type is "tree" (an
// unknown edit type counts as "normal"): a collapsed row opens, an
// expanded one closes, asking "cantreestatuschange" first.
int Cy_CellBand::AccessibleDoDefaultAction(int child)
{
    constexpr int32_t kEditNormal = 15, kEditTree = 8;
    Cy_GridAccess* grid = GridOf(*this);
    int index = 0;
    int32_t row = 0;
    if (!grid || !grid->AccessBound() || !ChildCell(child, index, row))
        return 0;
    const int state = GetAccessibleState(child);
    Cy_Cell* cell = Get(index);
    if (!cell)
        return 0;
    const Cy_Variant edit =
        cell->GetHolder(kEdittype)->GetRealVariant(grid->AccessComponent(), grid->AccessRealRow(row), Cy_GridCodes::kNoPivot).Deref();
    const Cy_XString name = edit.ToString();
    if (g_Enum_GridEditType.ConvToValue(name.GetString() ? name.GetString() : "", kEditNormal) != kEditTree)
        return 0;
    if (state & kStateCollapsed)
        grid->AccessSetTreeRow(row, true);
    else if (state & kStateExpanded)
        grid->AccessSetTreeRow(row, false);
    return 0;
}

// The grid's own state bits, then what the child adds: off the band's
// area, selectable, the tree state of a tree cell, selected (the current
// cell) and checked.
int Cy_CellBand::GetAccessibleState(int child)
{
    Cy_GridAccess* grid = GridOf(*this);
    if (!grid)
        return 0;
    int state = grid->AccessGridState(child);
    int index = 0;
    int32_t row = 0;
    Cy_Cell* cell = child > 0 && ChildCell(child, index, row) ? Get(index) : nullptr;
    if (!cell)
        return state;
    Cy_Rect place, area;
    (void)AccessibleLocation(child, place);
    // A cell kept out of the reading shows only the grid's own state.
    const auto* access = dynamic_cast<const Cy_Accessibility*>(cell->GetValueObject(kAccessibility));
    if (access && !access->ChkDefault() &&
        (access->GetDescLevel() == 0 || access->GetDescLevel() == 2 || !access->GetEnable()))
        return state;
    (void)AccessibleLocation(0, area);
    if (place.right <= area.left || place.left >= area.right || place.bottom <= area.top || place.top >= area.bottom)
        state |= kStateOffArea;
    if (grid->AccessEnabled() || grid->AccessEditType(cell, row) == 0)
        state |= kStateSelectable;
    const int32_t display = grid->AccessDispType(cell, row, Cy_GridCodes::kNoPivot);
    if (grid->AccessTreeGrid() && display == kDispTree) {
        if (grid->AccessRowHidden(row))
            state |= kStateInvisible;
        const int32_t tree = grid->AccessTreeStatus(cell, row);
        state |= tree == 0 ? kStateCollapsed : tree == 1 ? kStateExpanded : 0;
    }
    // Selected by the select type: the row, the cell in an area, or the
    // current cell.
    const bool selected = grid->AccessSelectType() & 1   ? grid->AccessInSelectedRow(row)
                          : grid->AccessSelectType() & 8 ? grid->AccessSelectedCell(cell, row)
                                                    : grid->AccessCurrentRow() == row && grid->AccessCurrentCell() == index;
    if (selected)
        state |= kStateSelected;
    if (display == kDispCheckBox && Cy_Variant(grid->AccessCellText(cell, row, Cy_GridCodes::kNoPivot)).ToBoolean())
        state |= kStateChecked;
    return state;
}

Cy_XString Cy_CellBand::GetAccessibleValue(int child)
{
    Cy_GridAccess* grid = GridOf(*this);
    int index = 0;
    int32_t row = 0;
    if (!grid || !grid->AccessTreeGrid() || !IsBodyBand() || !ChildCell(child, index, row))
        return Cy_XString();
    Cy_Cell* cell = Get(index);
    if (!cell)
        return Cy_XString();
    // A cell kept out of the reading (level none or child, or disabled).
    const auto* access = dynamic_cast<const Cy_Accessibility*>(cell->GetValueObject(kAccessibility));
    if (access && !access->ChkDefault() &&
        (access->GetDescLevel() == 0 || access->GetDescLevel() == 2 || !access->GetEnable()))
        return Cy_XString();
    Cy_BindExprProperty* level = cell->GetHolder(kTreelevel);
    if (grid->AccessDispType(cell, row, Cy_GridCodes::kNoPivot) != kDispTree || !level || !level->isSetted())
        return Cy_XString();
    return level->GetRealValue(grid->AccessComponent(), grid->AccessRealRow(row), Cy_GridCodes::kNoPivot).ToString();
}

int Cy_CellBand::AccessibleHitTest(int x, int y)
{
    Cy_GridAccess* grid = GridOf(*this);
    if (!grid)
        return 0;
    const Cy_Point point = grid->AccessToComponent(Cy_Point(x, y));
    Cy_RawCell* cell = nullptr;
    int32_t row = Cy_GridCodes::kNoRow, pivot = Cy_GridCodes::kNoPivot, index = -1, band = Cy_GridCodes::kNoBand;
    if (!grid->AccessHitCell(point, cell, row, pivot, index, band) || !cell || index < 0)
        return 0;
    if (row == Cy_GridCodes::kRowHead || row == Cy_GridCodes::kRowSumm)
        return index + 1;
    const int64_t id = int64_t(row) * Count() + index + 1;
    return row < 0 || id > INT_MAX ? 0 : static_cast<int>(id);
}
