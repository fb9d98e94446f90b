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
// Each contribution is one blank and a text, so parts keep their leading
// blank; the whole name is not trimmed. Reading a selected area needs the
// grid's selection, which the grid does not keep yet: the single cell is
// named.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"

#include <string>
#include <strings.h>

namespace {

constexpr int kDispCheckBox = 7;
constexpr int kDispDate = 5;
constexpr int kDispBar = 12;
constexpr int kRoleStaticText = 41;
// Description levels that keep a cell out of what is read.
bool Silent(int level) { return level == 0 || level == 2; }

std::string Std(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// One contribution to a name: a blank, then the text.
std::string Blank(const std::string& text)
{
    std::string out(1, ' ');
    out += text;
    return out;
}

// 1 for "sensereader", else 0 (standard and jaws read alike).
bool SenseReader(Cy_Grid& grid)
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(grid.GetPlatformGlobal());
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
    Reader(Cy_Grid& grid) : m_grid(grid) {}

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
        if (m_grid.GetCellDispType(&cell, row, pivot, 0) == kDispCheckBox)
            return {};
        return Blank(Std(m_grid.GetCellText(&cell, row, pivot, 0)));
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

private:
    Cy_Grid& m_grid;
};

}  // namespace

Cy_XString Cy_CellBand::GetAccessibleName(int child)
{
    if (child == 0) {
        const Cy_XString own = Cy_VisualObject::GetAccessibleName(0);
        return own.IsEmpty() ? Cy_XString(GetName() ? GetName() : "") : own;
    }
    auto* grid = dynamic_cast<Cy_Grid*>(GetOwner());
    int index = 0;
    int32_t row = 0;
    Cy_Cell* cell = grid && ChildCell(child, index, row) ? Get(index) : nullptr;
    if (!cell)
        return Cy_XString();
    Reader read(*grid);
    const Cy_CellSizeList* cols = grid->GetColSizeList();
    const int left = cols ? cols->CountLeft() : 0;
    const bool sense = SenseReader(*grid);
    const bool headers = cell->GetCol() >= left && row >= 0;
    Cy_CellBand* head = grid->GetHeadBand();

    // The row header: the left fixed cells of the row, in list order.
    std::string rowHeader;
    for (int j = 0; j < left && j < Count();) {
        Cy_Cell* y = Get(j);
        const Cy_Accessibility* access = y ? Reader::AccessOf(*y) : nullptr;
        if (!y || (access && Silent(access->GetDescLevel()))) {
            ++j;
            continue;
        }
        const std::string label = access && sense ? Std(access->GetLabel()) : std::string();
        if (!sense && access && Std(access->GetLabel()) == " ")
            ;  // a blank label keeps the cell out of the standard reading
        else
            rowHeader += !label.empty() ? Blank(label) : read.SubOrText(*y, row, row, Cy_Grid::kPivotLeft);
        j += std::max(y->GetColSpan(), 1);
    }
    // The column header: the head cells over the cell's column.
    std::string colHeader;
    for (int i = 0; head && i < head->Count(); ++i) {
        Cy_Cell* h = head->Get(i);
        if (!h || h->GetCol() > cell->GetCol() || h->GetCol() + std::max(h->GetColSpan(), 1) - 1 < cell->GetCol())
            continue;
        const Cy_Accessibility* access = Reader::AccessOf(*h);
        if (access && (Silent(access->GetDescLevel()) || (!sense && Std(access->GetLabel()) == " ")))
            continue;
        const std::string label = access && sense ? Std(access->GetLabel()) : std::string();
        colHeader += !label.empty() ? Blank(label) : read.SubOrText(*h, row, Cy_Grid::kRowHead, 0);
    }

    std::string name;
    if (sense) {
        std::string part;
        if (cell->SubCount() > 0) {
            part = read.SubTexts(*cell, row, 0);
        } else {
            const Cy_Accessibility* access = Reader::AccessOf(*cell);
            if (access && Silent(access->GetDescLevel()))
                return Cy_XString();
            if (access)
                part = Blank(Std(access->GetLabel()));
            if (part.empty())
                part = read.Text(*cell, row, 0);
        }
        name = headers ? rowHeader + Blank(colHeader) + Blank(part) : part;
    } else {
        name = read.SubOrText(*cell, row, row, 0);
        if (headers) {
            name += rowHeader + colHeader;
            const int32_t display = grid->GetCellDispType(cell, row, 0, 0);
            if (GetAccessibleRole(child) == kRoleStaticText && display == kDispDate)
                name += " Calendar";
            else if (GetAccessibleRole(child) == kRoleStaticText && display == kDispBar)
                name += " Progressbar";
        }
    }
    return Cy_XString(name.c_str());
}
