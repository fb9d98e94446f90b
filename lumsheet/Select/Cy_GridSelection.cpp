// Cy_GridSelection: the working areas kept and published. The roads edit
// the working areas in order keys (head and summary rows sorted where they
// show); publishing turns them into the real areas scripts and painting
// read, for "multirow" from the runs of flagged rows. An area over merged
// cells is widened until it covers each merge whole.
#include "lumsheet/Select/Cy_GridSelection.h"

#include "lumsheet/Format/Cy_CellBand.h"
#include "Select/Cy_GridSelectTypes_p.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>
#include <vector>

// --- area bookkeeping -----------------------------------------------------------------------------

int32_t Cy_GridSelection::SetMultiSelectCount(int32_t count)
{
    count = std::max(count, 1);
    m_areas.resize(static_cast<size_t>(count));
    m_areas.back() = Area();
    m_nMultiSelectCount = count;
    return count;
}

int32_t Cy_GridSelection::SetRealSelectCount(int32_t count)
{
    count = std::max(count, 1);
    m_realAreas.resize(static_cast<size_t>(count));
    m_realAreas.back() = Area();
    m_nRealSelectCount = count;
    PublishSelectCount(count);
    return count;
}

int32_t Cy_GridSelection::ClearSelect()
{
    (void)SetMultiSelectCount(1);
    (void)SetRealSelectCount(1);
    m_bLastAreaFree = 1;
    m_nSelectState = 0;
    return 1;
}

int32_t Cy_GridSelection::FirstSelect()
{
    (void)SetMultiSelectCount(1);
    m_bLastAreaFree = 0;
    return 1;
}

int32_t Cy_GridSelection::AppendSelect()
{
    if (!m_bLastAreaFree)
        (void)AddMultiSelectCount();
    m_bLastAreaFree = 0;
    return 1;
}

int32_t Cy_GridSelection::CopyToRealSelect()
{
    m_realAreas.resize(m_areas.size());
    for (size_t i = 0; i < m_areas.size(); ++i) {
        const Area& w = m_areas[i];
        Area& r = m_realAreas[i];
        r = w;
        r.startRow = SelectKeyToRow(w.startRow);
        r.endRow = SelectKeyToRow(w.endRow);
        r.startPivot = SelectKeyToPvt(w.startPivot);
        r.endPivot = SelectKeyToPvt(w.endPivot);
        if (QuerySelectType() == Cy_GridSelectTypes::kMultiRow && r.endRow < r.startRow)
            std::swap(r.startRow, r.endRow);
    }
    m_nRealSelectCount = static_cast<int32_t>(m_realAreas.size());
    PublishSelectCount(m_nRealSelectCount);
    return m_nRealSelectCount;
}

namespace {

// Whether the flagged rows are exactly the rows of the one working area
// (none when the area holds no row), so that the area itself can be
// published with its columns and sub-rows.
bool RunsAreTheArea(Cy_GridSelection& g)
{
    if (!g.CanKeepSelectRuns())
        return true;  // the one area as it is, without reading every flag
    const std::vector<Cy_GridSelectRuns::Run>& runs = g.KnownSelectRuns().Runs();
    const Cy_GridSelectState::Area& a = g.m_areas.front();
    const int32_t from = g.SelectKeyToRow(a.startRow), to = g.SelectKeyToRow(a.endRow);
    if (std::min(from, to) < 0)
        return runs.empty();
    return runs.size() == 1 && runs[0] == Cy_GridSelectRuns::Run{std::min(from, to), std::max(from, to)};
}

}  // namespace

int32_t Cy_GridSelection::UpdateRealSelect(int rebuild)
{
    if (Cy_GridSelectTypes::IsAreaType(QuerySelectType()))
        (void)AreaSeletedExpandSelectBox();
    if (QuerySelectType() == Cy_GridSelectTypes::kMultiRow && QueryView() &&
        (m_areas.size() > 1 || rebuild || !RunsAreTheArea(*this))) {
        // One area a run of flagged rows, every run: a row flagged past the
        // stored rows, or outside the one area (by another writer, or moved
        // there by an insert), is painted selected, so it is published too.
        // The runs follow every write the grid makes: this costs runs, not
        // rows.
        (void)SetRealSelectCount(1);
        bool first = true;
        for (const Cy_GridSelectRuns::Run& run : KnownSelectRuns().Runs()) {
            if (!first)
                (void)AddRealSelectCount();
            first = false;
            Area& a = m_realAreas.back();
            a.startRow = run.first;
            a.startSubRow = 0;
            a.endRow = run.last;
            a.endSubRow = -1;
        }
    } else {
        (void)CopyToRealSelect();
    }
    MirrorPublishedAreas();
    return PublishedSelectCount();
}

// --- areas and merged cells -------------------------------------------------------------------

namespace {

// The column and sub-row bounds the band's merges give an area.
struct MergeBounds {
    int32_t startCol, endCol, startSub, endSub;
};

bool BoundsOf(const Cy_GridSelection& g, const Cy_GridSelectState::Area& a, MergeBounds& out, bool& plain)
{
    const int32_t row = g.SelectKeyToRow(a.startRow);
    if (!(row >= 0 || row == Cy_GridCodes::kRowHead || row == Cy_GridCodes::kRowSumm))
        return false;
    const Cy_CellBand* band = g.SelectBand(row);
    plain = !band || (!band->HasMergeCol() && !band->HasMergeRow());
    if (plain)
        return true;
    const bool oneRow = a.startRow == a.endRow;
    const int32_t r0 = oneRow ? a.startSubRow : 0, r1 = oneRow ? a.endSubRow : -1;
    out.startCol = band->GetMergeColStart(a.startCol, r0, r1);
    out.endCol = band->GetMergeColEnd(a.endCol, r0, r1);
    out.startSub = band->GetMergeRowStart(a.startSubRow, a.startCol, a.endCol);
    out.endSub = band->GetMergeRowEnd(a.endSubRow, a.startCol, a.endCol);
    return true;
}

}  // namespace

int32_t Cy_GridSelection::AreaSeletedCheckSelectBox(int32_t area)
{
    if (area < 0 || area >= static_cast<int32_t>(m_areas.size()))
        return 1;
    const Area& a = m_areas[static_cast<size_t>(area)];
    MergeBounds b{};
    bool plain = false;
    if (!BoundsOf(*this, a, b, plain) || plain)
        return 1;
    return b.startCol == a.startCol && b.endCol == a.endCol && b.startSub == a.startSubRow && b.endSub == a.endSubRow
               ? 1
               : 0;
}

int32_t Cy_GridSelection::AreaSeletedCheckSelectBox()
{
    for (int32_t i = 0; i < static_cast<int32_t>(m_areas.size()); ++i)
        if (!AreaSeletedCheckSelectBox(i))
            return 0;
    return 1;
}

int32_t Cy_GridSelection::AreaSeletedExpandSelectBox(int32_t area)
{
    if (area < 0 || area >= static_cast<int32_t>(m_areas.size()))
        return 0;
    Area& a = m_areas[static_cast<size_t>(area)];
    MergeBounds b{};
    bool plain = false;
    if (!BoundsOf(*this, a, b, plain) || plain)
        return 0;
    a.startCol = b.startCol;
    a.endCol = b.endCol;
    a.startSubRow = b.startSub;
    a.endSubRow = b.endSub;
    return 1;
}

int32_t Cy_GridSelection::AreaSeletedExpandSelectBox()
{
    // Each widening can uncover another merge; the format's extent bounds
    // how often that can happen.
    const int32_t rounds = SelectFormatExtent();
    for (int32_t i = 0; i < static_cast<int32_t>(m_areas.size()); ++i)
        for (int32_t n = 0; n < rounds && !AreaSeletedCheckSelectBox(i); ++n)
            (void)AreaSeletedExpandSelectBox(i);
    return 1;
}
