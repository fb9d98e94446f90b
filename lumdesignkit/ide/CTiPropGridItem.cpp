// The row model of the property grid.
#include "lumdesignkit/ide/CTiPropGridItem.h"

namespace {

// Rows nest a few levels (style, font, size); a deeper grid is no grid.
constexpr int kMaxRowDepth = 64;

// Depth first: a row is compared before its children, and its children before the next row, so the
// first match from the top wins.
CTiPropGridItem* FindIn(const std::vector<std::unique_ptr<CTiPropGridItem>>& rows, const CString& name, int deep,
                        int depth)
{
    // Top rows are depth 0, so rows at depth 64 are still compared and those at 65 are not.
    if (depth > kMaxRowDepth)
        return nullptr;
    for (const auto& row : rows) {
        if (row->GetName().CompareNoCase(name) == 0)
            return row.get();
        if (deep)
            if (CTiPropGridItem* found = FindIn(row->GetChilds(), name, deep, depth + 1))
                return found;
    }
    return nullptr;
}

} // namespace

CString CTiPropGridItem::GetPropID(int full) const
{
    if (!full || !m_parent)
        return m_name;
    // Recurses up to the top row: "size" under "font" under "style" gives "style.font.size".
    return m_parent->GetPropID(1) + CString(u".") + m_name;
}

CTiPropGridItem* CTiPropGridItem::AddChild(const CString& name)
{
    // The row owns the child, which points back without owning. The returned pointer stays good
    // when the vector grows, as only the unique_ptr moves.
    m_children.push_back(std::make_unique<CTiPropGridItem>(name, this));
    return m_children.back().get();
}

CTiPropGridItem* CTiPropGrid::AddItem(const CString& name)
{
    m_items.push_back(std::make_unique<CTiPropGridItem>(name));
    return m_items.back().get();
}

CTiPropGridItem* CTiPropGrid::FindItem(const CString& name, int deep) const
{
    return FindIn(m_items, name, deep, 0);
}
