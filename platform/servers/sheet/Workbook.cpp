// The workbook model's few rules: merges replace what they overlap, sheet
// names are checked and compared without case.
#include "lumsheetserver/Workbook.h"

#include <algorithm>

namespace plat::sheet {

namespace {

// Applies the name and area rules of the workbook model. Names compare through one ASCII case
// fold, which sheet lookup, free names and name checks share, so they agree on what counts as
// taken. Cells live in a map ordered by row, then column, and clearing relies on that order.
char16_t FoldCase(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

}  // namespace

bool SameName(const std::u16string& a, const std::u16string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

const Cell* Worksheet::Find(int32_t row, int32_t column) const
{
    auto found = m_cells.find({row, column});
    return found == m_cells.end() ? nullptr : &found->second;
}

void Worksheet::Clear(const Area& area)
{
    // Starts at the area's first cell and stops past its last row, stepping over columns outside.
    // For rows 2 to 3 and columns 1 to 2, cell (2, 5) is met and kept.
    for (auto it = m_cells.lower_bound({area.firstRow, area.firstColumn});
         it != m_cells.end() && it->first.first <= area.lastRow;) {
        const int32_t column = it->first.second;
        if (column >= area.firstColumn && column <= area.lastColumn)
            it = m_cells.erase(it);
        else
            ++it;
    }
    // A merge that only partly overlaps the area goes as a whole.
    std::erase_if(m_merges, [&](const Area& merge) { return merge.Intersects(area); });
}

void Worksheet::Merge(const Area& area)
{
    std::erase_if(m_merges, [&](const Area& merge) { return merge.Intersects(area); });
    if (area.CellCount() > 1)
        m_merges.push_back(area);
}

std::shared_ptr<Worksheet> Workbook::FindSheet(const std::u16string& name) const
{
    for (const auto& sheet : m_sheets) {
        if (SameName(sheet->Name(), name))
            return sheet;
    }
    return nullptr;
}

std::u16string Workbook::FreeSheetName() const
{
    for (int number = 1;; ++number) {
        std::u16string name = u"Sheet";
        for (char c : std::to_string(number))
            name += char16_t(c);
        if (!FindSheet(name))
            return name;
    }
}

std::u16string Workbook::CheckSheetName(const std::u16string& name, const Worksheet* sheet) const
{
    if (name.empty() || name.size() > 31)
        return u"A sheet name has 1 to 31 characters";
    if (name.find_first_of(u":\\/?*[]") != std::u16string::npos)
        return u"A sheet name holds none of : \\ / ? * [ ]";
    const auto other = FindSheet(name);
    // The sheet itself may match, so it can keep its name or change just its case.
    if (other && other.get() != sheet)
        return u"Another sheet has this name";
    return {};
}

}  // namespace plat::sheet
