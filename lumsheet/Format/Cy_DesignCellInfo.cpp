// The design-time format piece (Cy_DesignCellInfo.h) and its merge checks.
#include "lumsheet/Format/Cy_DesignCellInfo.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include <algorithm>

namespace {

// A merged cell here is one wider than a column.
bool IsMerged(const Cy_Cell& cell)
{
    return cell.GetColSpan() > 1;
}

bool Covers(const Cy_Cell& cell, int64_t col)
{
    return cell.GetCol() <= col && col < int64_t{cell.GetCol()} + cell.GetColSpan();
}

template <class Test>
bool AnyMergedCell(const Cy_CellBand& band, Test&& test)
{
    for (int i = 0; i < band.Count(); ++i)
        if (const Cy_Cell* cell = band.Get(i); cell && IsMerged(*cell) && test(*cell))
            return true;
    return false;
}

}  // namespace

Cy_DesignCellInfo::Cy_DesignCellInfo()
{
    Init(nullptr);
}

Cy_DesignCellInfo::~Cy_DesignCellInfo()
{
    Destroy();
}

void Cy_DesignCellInfo::Init(Cy_Component* owner)
{
    if (!m_columns)
        m_columns = new Cy_CellSizeList;
    if (m_columns)
        m_columns->Init(owner, 0, 2, Cy_XString("Columns"), Cy_XString("Column"));
    if (!m_rows)
        m_rows = new Cy_CellSizeList;
    if (m_rows)
        m_rows->Init(owner, 0, 1, Cy_XString("Rows"), Cy_XString("Row"));
    const struct {
        Cy_ObjectPtrT<Cy_CellBand>& band;
        const char* id;
    } bands[] = {{m_head, "head"}, {m_body, "body"}, {m_summ, "summary"}};
    for (const auto& b : bands) {
        if (!b.band)
            b.band = new Cy_CellBand;
        if (b.band)
            b.band->Init(owner, b.id, "Band", "Cell");
    }
}

void Cy_DesignCellInfo::Destroy()
{
    Cy_Object* parts[] = {m_columns.Get(), m_rows.Get(), m_head.Get(), m_body.Get(), m_summ.Get()};
    for (Cy_Object* part : parts) {
        if (!part)
            continue;
        part->Destroy();
        part->SetParentObject(nullptr);
    }
}

void Cy_DesignCellInfo::Clear()
{
    for (Cy_CellSizeList* list : {m_columns.Get(), m_rows.Get()})
        if (list)
            (void)list->Clear();
    for (Cy_CellBand* band : {m_head.Get(), m_body.Get(), m_summ.Get()})
        if (band)
            (void)band->Clear();
}

int Cy_DesignCellInfo::IsInvalidMergeBand(int32_t bandType) const
{
    const Cy_CellBand* chosen[3] = {};
    switch (bandType) {
    case -1: chosen[0] = m_head.Get(); break;
    case 0: chosen[0] = m_body.Get(); break;
    case -2: chosen[0] = m_summ.Get(); break;
    case -99:
        chosen[0] = m_head.Get();
        chosen[1] = m_body.Get();
        chosen[2] = m_summ.Get();
        break;
    default: return 0;
    }
    const int lastLeft = m_columns ? m_columns->CountLeft() - 1 : -1;
    const int firstRight = m_columns && m_columns->CountRight() > 0 ? m_columns->Count() - m_columns->CountRight() : -1;
    if (lastLeft < 0 && firstRight < 0)
        return 0;
    for (const Cy_CellBand* band : chosen)
        if (band && AnyMergedCell(*band, [&](const Cy_Cell& cell) {
                return (lastLeft >= 0 && Covers(cell, lastLeft)) || (firstRight >= 0 && Covers(cell, firstRight));
            }))
            return 1;
    return 0;
}

int Cy_DesignCellInfo::IsInvalidMergeIdx(int32_t col) const
{
    if (col < 0)
        return 0;
    for (const Cy_CellBand* band : {m_head.Get(), m_body.Get(), m_summ.Get()})
        if (band && AnyMergedCell(*band, [&](const Cy_Cell& cell) { return Covers(cell, col); }))
            return 1;
    return 0;
}

int Cy_DesignCellInfo::IsInvalidMergeBand(int32_t first, int32_t last) const
{
    if (first < 0 || last < 0)
        return 0;
    for (const Cy_CellBand* band : {m_head.Get(), m_body.Get(), m_summ.Get()}) {
        if (!band)
            continue;
        const int lastRow = band->GetMaxRow();
        // Past the band's columns nothing is merged: the walk ends there
        // however wide the range asked.
        const int32_t end = std::min(last, band->GetMaxCol());
        for (int32_t col = first; col <= end; ++col)
            if (band->GetMergeColStart(col, 0, lastRow) < first || band->GetMergeColEnd(col, 0, lastRow) > last)
                return 1;
    }
    return 0;
}
