// The control node's records and teardown, and the table control's cells
// and row and column sizes.
#include "lumengine/scenegraph/Cy_SGControlNode.h"

#include "lumengine/scenegraph/Cy_SGServices.h"
#include "lummem/CyMem.h"

#include <climits>
#include <cstring>

namespace lumrt {

namespace {

void FreeBorder(tagCY_SG_BORDER_INFO* border)
{
    if (!border)
        return;
    for (auto* side : {border->uniformSide, border->left, border->top, border->right, border->bottom})
        delete side;
    delete border;
}

int32_t Saturate(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

}  // namespace

Cy_SGControlNode::Cy_SGControlNode(_enumNodeType kind) : Cy_SGContainerBaseNode(kind)
{
    m_hitArea = 1;
}

Cy_SGControlNode::~Cy_SGControlNode()
{
    FreeRecords();
}

void Cy_SGControlNode::FreeRecords()
{
    FreeBorder(m_border);
    m_border = nullptr;
    if (m_shadow)
        ReleaseShadowMask(*m_shadow);
    delete m_shadow;
    m_shadow = nullptr;
    delete m_focusBorder;
    m_focusBorder = nullptr;
    if (m_background) {
        delete m_background->hatch;
        delete m_background->gradient;
        delete m_background;
        m_background = nullptr;
    }
}

void Cy_SGControlNode::Destroy()
{
    FreeRecords();
    Cy_SGContainerBaseNode::Destroy();
}

int Cy_SGControlNode::SetElementId(const Cy_XString& id)
{
    if (m_elementId.GetHeap() == id.GetHeap())
        return 0;
    m_elementId = id;
    return 1;
}

int Cy_SGControlNode::SetPadding(const int32_t (&padding)[4])
{
    return CySetBox(m_padding, padding);
}

int Cy_SGControlNode::SetTooltip(const Cy_XString& text, int32_t type)
{
    if (m_tooltipType == type && m_tooltip.GetHeap() == text.GetHeap())
        return 0;
    m_tooltip = text;
    m_tooltipType = type;
    return 1;
}

void Cy_SGControlNode::SetBorderRecord(tagCY_SG_BORDER_INFO* border)
{
    if (border != m_border)
        FreeBorder(m_border);
    m_border = border;
}

void Cy_SGControlNode::SetShadowRecord(tagCY_SG_EFFECT_SHADOW_INFO* shadow)
{
    if (shadow != m_shadow && m_shadow) {
        ReleaseShadowMask(*m_shadow);
        delete m_shadow;
    }
    m_shadow = shadow;
}

void Cy_SGControlNode::RebuildShadow()
{
    if (m_shadow)
        SetShadowEffect(m_shadow, 1);
}

Cy_SGTableCellNode::~Cy_SGTableCellNode() = default;

bool Cy_SGIntArray::Append(int32_t value)
{
    if (count == capacity) {
        const int32_t grown = capacity ? capacity * 2 : 8;
        auto* fresh = static_cast<int32_t*>(CyMemRealloc(items, sizeof(int32_t) * grown));
        if (!fresh)
            return false;
        items = fresh;
        capacity = grown;
    }
    items[count++] = value;
    return true;
}

bool Cy_SGIntArray::Insert(int32_t index, int32_t value)
{
    if (!Append(value))
        return false;
    if (index >= 0 && index < count - 1) {
        std::memmove(items + index + 1, items + index, sizeof(int32_t) * (count - 1 - index));
        items[index] = value;
    }
    return true;
}

void Cy_SGIntArray::RemoveAt(int32_t index)
{
    std::memmove(items + index, items + index + 1, sizeof(int32_t) * (count - index - 1));
    --count;
}

void Cy_SGIntArray::Free()
{
    CyMemFree(items);
    items = nullptr;
    capacity = count = 0;
}

int64_t Cy_SGIntArray::Sum(int32_t from, int32_t to) const
{
    int64_t sum = 0;
    for (int32_t i = from < 0 ? 0 : from; i < to && i < count; ++i)
        sum += items[i];
    return sum;
}

Cy_SGTableControlNode::~Cy_SGTableControlNode()
{
    m_rowHeights.Free();
    m_columnWidths.Free();
}

void Cy_SGTableControlNode::Destroy()
{
    m_rowHeights.Free();
    m_columnWidths.Free();
    Cy_SGControlNode::Destroy();
}

Cy_Rect Cy_SGTableControlNode::CellRect(int32_t row, int32_t column, int32_t rowSpan, int32_t columnSpan) const
{
    auto last = [](int32_t start, int32_t span, int32_t count) {
        const int64_t end = static_cast<int64_t>(start) + span;
        return end >= count ? count - 1 : static_cast<int32_t>(end);
    };
    const int32_t r2 = last(row, rowSpan, m_rowHeights.count);
    const int32_t c2 = last(column, columnSpan, m_columnWidths.count);
    const int64_t left = m_columnWidths.Sum(0, column);
    const int64_t top = m_rowHeights.Sum(0, row);
    return {Saturate(left), Saturate(top), Saturate(left + m_columnWidths.Sum(column, c2 + 1)),
            Saturate(top + m_rowHeights.Sum(row, r2 + 1))};
}

Cy_SGTableCellNode* Cy_SGTableControlNode::FindCell(int32_t row, int32_t column)
{
    for (int32_t i = 0; i < m_children.count; ++i) {
        Cy_SGNode* child = m_children.items[i];
        if (child->GetKind() != NODE_TABLE_CELL)
            continue;
        auto* cell = static_cast<Cy_SGTableCellNode*>(child);
        if (cell->Covers(row, column))
            return cell;
    }
    return nullptr;
}

int Cy_SGTableControlNode::InsertCell(Cy_SGTableCellNode* cell, int32_t row, int32_t column, int32_t height,
                                      int32_t width, int32_t rowSpan, int32_t columnSpan)
{
    if (!cell || row < 0 || column < 0 || row >= m_rowHeights.count || column >= m_columnWidths.count ||
        FindCell(row, column))
        return 0;
    cell->m_row = row;
    cell->m_column = column;
    if (AddChildNode(cell) != 0)
        return 0;
    const Cy_Rect at = CellRect(row, column, 0, 0);
    const int32_t w = width < 0 ? m_columnWidths.items[column] : width;
    const int32_t h = height < 0 ? m_rowHeights.items[row] : height;
    cell->SetBoundRect({at.left, at.top, Saturate(static_cast<int64_t>(at.left) + w),
                        Saturate(static_cast<int64_t>(at.top) + h)});
    return SetCellSpan(cell, rowSpan, columnSpan);
}

int Cy_SGTableControlNode::SetCellSpan(Cy_SGTableCellNode* cell, int32_t rowSpan, int32_t columnSpan)
{
    if (!cell)
        return 0;
    if (rowSpan > 0 || columnSpan > 0) {
        cell->SetBoundRect(CellRect(cell->m_row, cell->m_column, rowSpan < 0 ? 0 : rowSpan,
                                    columnSpan < 0 ? 0 : columnSpan));
    }
    if (rowSpan >= 0)
        cell->m_rowSpan = rowSpan;
    if (columnSpan >= 0)
        cell->m_columnSpan = columnSpan;
    return 1;
}

int Cy_SGTableControlNode::SetRowSpanAt(int32_t row, int32_t column, int32_t rowSpan)
{
    Cy_SGTableCellNode* cell = FindCell(row, column);
    return cell ? SetCellSpan(cell, rowSpan, -1) : 0;
}

int Cy_SGTableControlNode::SetColumnSpanAt(int32_t row, int32_t column, int32_t columnSpan)
{
    Cy_SGTableCellNode* cell = FindCell(row, column);
    return cell ? SetCellSpan(cell, -1, columnSpan) : 0;
}

int Cy_SGTableControlNode::DeleteCell(int32_t row, int32_t column)
{
    Cy_SGTableCellNode* cell = FindCell(row, column);
    return cell && DelChildNode(cell) == 0 ? 1 : 0;
}

int Cy_SGTableControlNode::InsertSize(Cy_SGIntArray& sizes, int32_t index, int32_t value)
{
    if (index < -1)
        return 0;
    return sizes.Insert(index, value) ? 1 : 0;
}

int Cy_SGTableControlNode::DeleteSize(Cy_SGIntArray& sizes, int32_t index)
{
    if (index == -1) {
        const bool any = sizes.count > 0;
        sizes.count = 0;
        return any ? 1 : 0;
    }
    if (index < -1 || index >= sizes.count)
        return 0;
    sizes.RemoveAt(index);
    return 1;
}

int Cy_SGTableControlNode::SetSize(Cy_SGIntArray& sizes, int32_t index, int32_t value)
{
    if (index < 0) {
        for (int32_t i = 0; i < sizes.count; ++i)
            sizes.items[i] = value;
        return 1;
    }
    if (index >= sizes.count)
        return 0;
    sizes.items[index] = value;
    return 1;
}

}  // namespace lumrt
