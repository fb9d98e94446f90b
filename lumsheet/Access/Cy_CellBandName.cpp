// The accessible name of a band's child: the cell's text with the row
// header (the left fixed cells of its row) and the column header (the head
// cells over its column). The application's screen-reader mode picks one
// of two compositions:
//
//   standard, jaws:  cell, row header, column header[, " Calendar" or
//                    " Progressbar" for a date or bar cell of role 41]
//   sensereader:     row header, " ", column header, " ", cell; labels of
//                    the cells' accessibility values count first, and a
//                    cell read as "none" or "child" gives the empty name
//
// While the left button drags a selection over more than one position
// (from a cell that was not selected), the grid's last selection area is
// read instead: in "standard" its first and last cells with their headers,
// in "sensereader" every cell inside it, row by row. "sensereader" also
// reads the body's selected rows that way under row selection.
//
// Each contribution is one blank and a text, so parts keep their leading
// blank; the whole name is not trimmed.
//
// The grid also gives the controls of its editor a context to read before
// their own names: the current cell's row header and column header, each
// ended by a blank, read as "sensereader" reads them.
#include "lumsheet/Access/Cy_GridAccess.h"
#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>
#include <string>
#include <strings.h>

namespace {

constexpr int kDispCheckBox = 7;
constexpr int kDispDate = 5;
constexpr int kDispBar = 12;
// Description levels that keep a cell out of what is read.
bool Silent(int level) { return level == 0 || level == 2; }
// A selected area read out in full stops growing here, as the script
// runtime's texts do.
constexpr size_t kMaxNameBytes = size_t(256) << 20;

std::string Std(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// One contribution to a name: a blank, then the text.
std::string Blank(const std::string& text)
{
    std::string out(1, ' ');
    out += text;
    return out;
}

// 1 for "sensereader", else 0 (standard and jaws read alike).
bool SenseReader(Cy_GridAccess& grid)
{
    Cy_AppSettings* settings = grid.AccessSettings();
    Cy_Object* application = settings ? settings->GetApplicationObject() : nullptr;
    if (!application)
        return false;
    Cy_Variant mode;
    if (application->GetProperty(Cy_XString("accessibilitytype"), mode) != 0)
        return false;
    const std::string text = Std(mode.ToString());
    return !strcasecmp(text.c_str(), "sensereader") || text == "1";
}

// What a cell's name is read from, for one display row and pivot.
class Reader {
public:
    Reader(Cy_GridAccess& grid) : m_grid(grid) {}

    // The accessibility value the last style pass left in the cell; none
    // while it holds its default.
    static const Cy_Accessibility* AccessOf(const Cy_Cell& cell)
    {
        const auto* value = dynamic_cast<const Cy_Accessibility*>(cell.GetValueObject(kAccessibility));
        return value && !value->ChkDefault() ? value : nullptr;
    }
    // " " and the cell's display text; nothing for a check box.
    std::string Text(Cy_Cell& cell, int32_t row, int32_t pivot)
    {
        if (m_grid.AccessDispType(&cell, row, pivot) == kDispCheckBox)
            return {};
        return Blank(Std(m_grid.AccessCellText(&cell, row, pivot)));
    }
    // The sub-cells' texts, trimmed; empty for a cell without sub-cells.
    std::string SubTexts(Cy_Cell& cell, int32_t row, int32_t pivot)
    {
        std::string out;
        for (int i = 0; i < cell.SubCount(); ++i)
            if (Cy_Cell* sub = cell.SubGet(i))
                out += Text(*sub, row, pivot);
        Cy_XString trimmed(out.c_str());
        trimmed.Trim();
        return Std(trimmed);
    }
    std::string SubOrText(Cy_Cell& cell, int32_t subRow, int32_t row, int32_t pivot)
    {
        return cell.SubCount() > 0 ? SubTexts(cell, subRow, pivot) : Text(cell, row, pivot);
    }

    // The row header of a record: the band's left fixed cells in list
    // order. "sensereader" skips a silent cell and reads labels first;
    // "standard" skips a cell labelled with a single blank.
    std::string RowHeader(Cy_CellBand& band, int32_t row, int left, bool sense)
    {
        std::string out;
        for (int j = 0; j < left && j < band.Count();) {
            Cy_Cell* y = band.Get(j);
            const Cy_Accessibility* access = y ? AccessOf(*y) : nullptr;
            if (!y || (sense && access && Silent(access->GetDescLevel()))) {
                ++j;
                continue;
            }
            out += Contribution(*y, access, sense, row, row, Cy_GridCodes::kPivotLeft);
            j += std::max(y->GetColSpan(), 1);
        }
        return out;
    }
    // The column header: the head cells over the column, tested as the row
    // header's.
    std::string ColHeader(Cy_CellBand* head, int32_t col, int32_t row, bool sense)
    {
        std::string out;
        for (int i = 0; head && i < head->Count(); ++i) {
            Cy_Cell* h = head->Get(i);
            if (!h || h->GetCol() > col || h->GetCol() + std::max(h->GetColSpan(), 1) - 1 < col)
                continue;
            const Cy_Accessibility* access = AccessOf(*h);
            if (sense && access && Silent(access->GetDescLevel()))
                continue;
            out += Contribution(*h, access, sense, row, Cy_GridCodes::kRowHead, 0);
        }
        return out;
    }

private:
    std::string Contribution(Cy_Cell& cell, const Cy_Accessibility* access, bool sense, int32_t subRow, int32_t row,
                             int32_t pivot)
    {
        const std::string label = access ? Std(access->GetLabel()) : std::string();
        if (!sense && access && !strcasecmp(label.c_str(), " "))
            return {};
        if (sense && !label.empty())
            return Blank(label);
        return SubOrText(cell, subRow, row, pivot);
    }

    Cy_GridAccess& m_grid;
};

using AreaBounds = Cy_GridAccessArea;

// A left-button drag over more than one position, begun on a cell that was
// not selected.
bool Dragging(const Cy_GridAccess& grid, const AreaBounds& area)
{
    return grid.AccessDragStarted() && area.Wide();
}

bool BandRowFits(const AreaBounds& a, int32_t d, int32_t bandRow)
{
    if (d == a.r0)
        return bandRow >= a.s0 && (d != a.r1 || bandRow <= a.s1);
    return d < a.r1 || bandRow <= a.s1;
}

// "sensereader" over an area: every cell inside it, row by row; a silent
// cell silences the whole name.
Cy_XString ReadArea(Reader& read, Cy_CellBand& band, const AreaBounds& a)
{
    std::string name;
    for (int32_t d = a.r0; d <= a.r1 && name.size() < kMaxNameBytes; ++d) {
        for (int i = 0; i < band.Count(); ++i) {
            Cy_Cell* x = band.Get(i);
            if (!x || x->GetCol() < a.c0 || x->GetCol() + std::max(x->GetColSpan(), 1) - 1 > a.c1 ||
                !BandRowFits(a, d, x->GetRow()))
                continue;
            if (x->SubCount() > 0) {
                name += read.SubTexts(*x, d, 0);
                continue;
            }
            const Cy_Accessibility* access = Reader::AccessOf(*x);
            if (access && (Silent(access->GetDescLevel()) || !access->GetEnable()))
                return Cy_XString();
            if (access)
                name += Blank(Std(access->GetLabel()));
            name += read.Text(*x, d, 0);
        }
    }
    return Cy_XString(name.c_str());
}

// The first cell in list order that covers the column.
Cy_Cell* CellOver(Cy_CellBand& band, int32_t col)
{
    for (int i = 0; i < band.Count(); ++i) {
        Cy_Cell* x = band.Get(i);
        if (x && x->GetCol() <= col && col <= x->GetCol() + std::max(x->GetColSpan(), 1) - 1)
            return x;
    }
    return nullptr;
}

// What a name is composed from: the band, the cell asked for at its display
// row, the grid's left fixed column count and its last selection area.
struct NameInput {
    Cy_GridAccess& grid;
    Cy_CellBand& band;
    Cy_Cell& cell;
    int32_t row;
    int left;
    bool hasArea;
    AreaBounds area;
};

// The row and column headers of the cell at the position.
std::string Headers(Reader& read, const NameInput& in, int32_t row, int32_t col, bool sense)
{
    return read.RowHeader(in.band, row, in.left, sense) + read.ColHeader(in.grid.AccessHead(), col, row, sense);
}

Cy_XString SenseReaderName(Reader& read, NameInput in)
{
    Cy_GridAccess& grid = in.grid;
    const bool rowSelect = (grid.AccessSelectType() & 1) != 0;
    if (in.hasArea && rowSelect) {
        in.area.c0 = in.area.s0 = 0;
        in.area.c1 = in.band.GetColCount();
        in.area.s1 = in.band.GetRowCount();
    }
    if (in.hasArea && in.area.Valid() && (Dragging(grid, in.area) || (&in.band == grid.AccessBody() && rowSelect)))
        return ReadArea(read, in.band, in.area);

    Cy_Cell& cell = in.cell;
    std::string part;
    if (cell.SubCount() > 0) {
        part = read.SubTexts(cell, in.row, 0);
    } else {
        const Cy_Accessibility* access = Reader::AccessOf(cell);
        if (access && Silent(access->GetDescLevel()))
            return Cy_XString();
        if (access)
            part = Blank(Std(access->GetLabel()));
        if (part.empty())
            part = read.Text(cell, in.row, 0);
    }
    if (cell.GetCol() < in.left || in.row < 0)
        return Cy_XString(part.c_str());
    const std::string rows = read.RowHeader(in.band, in.row, in.left, true);
    const std::string cols = read.ColHeader(grid.AccessHead(), cell.GetCol(), in.row, true);
    return Cy_XString((rows + Blank(cols) + Blank(part)).c_str());
}

// "standard" and "jaws". Over a dragged area: its first and last cells,
// each with its headers unless it lies in the fixed columns or outside the
// body, where the name ends.
Cy_XString StandardName(Reader& read, const NameInput& in, int child)
{
    if (in.hasArea && Dragging(in.grid, in.area)) {
        const AreaBounds& a = in.area;
        Cy_Cell* first = CellOver(in.band, a.c0);
        Cy_Cell* last = CellOver(in.band, a.c1);
        if (first && last) {
            std::string name = read.SubOrText(*first, a.r0, a.r0, 0);
            if (a.c0 < in.left || a.r0 < 0)
                return Cy_XString(name.c_str());
            name += Headers(read, in, a.r0, first->GetCol(), false);
            name += read.SubOrText(*last, a.r1, a.r1, 0);
            if (a.c1 >= in.left && a.r1 >= 0)
                name += Headers(read, in, a.r1, last->GetCol(), false);
            return Cy_XString(name.c_str());
        }
    }
    Cy_Cell& cell = in.cell;
    std::string name = read.SubOrText(cell, in.row, in.row, 0);
    if (cell.GetCol() < in.left || in.row < 0)
        return Cy_XString(name.c_str());
    name += Headers(read, in, in.row, cell.GetCol(), false);
    const bool staticText = in.band.GetAccessibleRole(child) == kRoleStaticText;
    const int32_t display = in.grid.AccessDispType(&cell, in.row, 0);
    if (staticText && display == kDispDate)
        name += " Calendar";
    else if (staticText && display == kDispBar)
        name += " Progressbar";
    return Cy_XString(name.c_str());
}

// One header cell's part of the editor's context: nothing for a silent
// cell, else its label, else its sub-cells' texts, else its own text; the
// cell evaluated for the row first, so its accessibility is the row's.
std::string ContextPart(Cy_GridAccess& grid, Reader& read, Cy_Cell& cell, int32_t row, int32_t pivot)
{
    (void)grid.AccessDispCell(&cell, row, pivot, 1);
    const Cy_Accessibility* access = Reader::AccessOf(cell);
    if (access && Silent(access->GetDescLevel()))
        return {};
    if (access && !Std(access->GetLabel()).empty())
        return Blank(Std(access->GetLabel()));
    if (cell.SubCount() > 0) {
        const std::string subs = read.SubTexts(cell, row, pivot);
        return subs.empty() ? std::string() : Blank(subs);
    }
    return read.Text(cell, row, pivot);
}

}  // namespace

Cy_XString Cy_GridAccess::AccessParentName()
{
    const int32_t current = AccessCurrentRow(), currentCell = AccessCurrentCell();
    Cy_CellBand* band = current >= 0                        ? AccessBody()
                        : current == Cy_GridCodes::kRowHead ? AccessHead()
                        : current == Cy_GridCodes::kRowSumm ? AccessSumm()
                                                            : nullptr;
    // A cell index past the band's cells would come back from the child id
    // as another cell of a later row.
    int index = 0;
    int32_t row = 0;
    if (!band || currentCell < 0 || currentCell >= band->Count() ||
        !band->ChildCell(band->ConvertCellToChildID(currentCell, current), index, row))
        return Cy_XString();
    Cy_Cell* cell = band->Get(index);
    const Cy_CellSizeList* columns = AccessCols();
    const int left = columns ? columns->CountLeft() : 0;
    if (!cell || !AccessDispCell(cell, row, AccessCurrentPivot(), 0) || cell->GetCol() < left || row < 0)
        return Cy_XString();
    Reader read(*this);
    std::string rows;
    for (int j = 0; j < left && j < band->Count();) {
        Cy_Cell* fixed = band->Get(j);
        if (fixed)
            rows += ContextPart(*this, read, *fixed, row, Cy_GridCodes::kPivotLeft);
        j += fixed ? std::max(fixed->GetColSpan(), 1) : 1;
    }
    std::string cols;
    const int32_t col = cell->GetCol();
    Cy_CellBand* head = AccessHead();
    for (int i = 0; head && i < head->Count(); ++i) {
        Cy_Cell* h = head->Get(i);
        if (h && h->GetCol() <= col && col <= h->GetCol() + std::max(h->GetColSpan(), 1) - 1)
            cols += ContextPart(*this, read, *h, Cy_GridCodes::kRowHead, 0);
    }
    return Cy_XString((rows + " " + cols + " ").c_str());
}

Cy_XString Cy_CellBand::GetAccessibleName(int child)
{
    if (child == 0) {
        const Cy_XString own = Cy_VisualObject::GetAccessibleName(0);
        return own.IsEmpty() ? Cy_XString(GetName() ? GetName() : "") : own;
    }
    auto* grid = dynamic_cast<Cy_GridAccess*>(GetOwner());
    int index = 0;
    int32_t row = 0;
    Cy_Cell* cell = grid && ChildCell(child, index, row) ? Get(index) : nullptr;
    if (!cell)
        return Cy_XString();
    const Cy_CellSizeList* cols = grid->AccessCols();
    NameInput in{*grid, *this, *cell, row, cols ? cols->CountLeft() : 0, false, {}};
    in.hasArea = grid->AccessLastArea(in.area);
    Reader read(*grid);
    return SenseReader(*grid) ? SenseReaderName(read, in) : StandardName(read, in, child);
}
