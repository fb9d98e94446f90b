// Cy_Grid: the select flags the grid keeps in its datasets, and the runs of
// selected rows it keeps beside them. Every flag the grid writes goes
// through one range operation here, which applies the same range to the
// runs; a "multirow" grid publishes its areas from the runs. The flags can
// also change behind the grid's back (another writer, rows inserted,
// deleted, filtered, sorted or reloaded): the dataset's event says so, the
// runs are forgotten and read once more from the flags.
//
// The runs mirror the flag the published areas are read from: a view row's
// flag in the bound dataset (through the view's mapping) when a dataset is
// bound, else the view's own. They are trusted while:
//   1. no dataset event since the last reading said the flags may have
//      changed (NoteSelectFlagsEvent),
//   2. the datasets, their row counts and the view's index are those of the
//      last reading (the stamp), and
//   3. every view row maps to a row of the bound dataset (a grouped view
//      has rows without flags, which a range write does not set).
#include "lumsheet/Core/Cy_Grid.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

namespace {

enum class Mark { kSet, kInvert };
enum Target { kView = 1, kBound = 2, kBoth = 3 };

// Group rows of a grouped view map to no row of the bound dataset.
bool EveryViewRowMapped(const Cy_FilteredDataset* view)
{
    return !view || !view->IsIndexed() || view->GetMaxKeyLevel() <= 0;
}

}  // namespace

Cy_Grid::SelectRunsStamp Cy_Grid::CurrentRunsStamp() const
{
    SelectRunsStamp s;
    s.view = m_pViewDataset;
    s.bound = m_pBindDataset;
    s.viewRows = m_pViewDataset ? m_pViewDataset->GetRowCount() : -1;
    s.boundRows = m_pBindDataset ? m_pBindDataset->GetRowCount() : -1;
    s.viewRebuilds = m_pViewDataset ? m_pViewDataset->GetIndexRebuildCount() : -1;
    return s;
}

bool Cy_Grid::CanKeepSelectRuns() const { return EveryViewRowMapped(m_pViewDataset); }

bool Cy_Grid::SelectRunsTrusted() const
{
    return m_bSelectRunsKnown && m_selectRunsStamp == CurrentRunsStamp() && CanKeepSelectRuns();
}

void Cy_Grid::ForgetSelectRuns()
{
    m_bSelectRunsKnown = false;
    m_selectRuns.Clear();
}

int32_t Cy_Grid::GetPublishedSelectMark(int32_t row) const
{
    return m_pBindDataset ? GetSelectMarkBound(row) : GetSelectMarkView(row);
}

const Cy_GridSelectRuns& Cy_Grid::KnownSelectRuns()
{
    if (SelectRunsTrusted())
        return m_selectRuns;
    // One reading of every row; afterwards the grid's own writes keep the
    // runs in step.
    m_selectRuns.Clear();
    const int32_t rows = m_pViewDataset ? m_pViewDataset->GetRowCount()
                         : m_pBindDataset ? m_pBindDataset->GetRowCount()
                                          : 0;
    int32_t open = -1;
    for (int32_t row = 0; row < rows; ++row) {
        const bool set = GetPublishedSelectMark(row) != 0;
        if (set && open < 0)
            open = row;
        else if (!set && open >= 0) {
            m_selectRuns.Set(open, row - 1, true);
            open = -1;
        }
    }
    if (open >= 0)
        m_selectRuns.Set(open, rows - 1, true);
    m_bSelectRunsKnown = true;
    m_selectRunsStamp = CurrentRunsStamp();
    ++m_nSelectRunsReadings;
    return m_selectRuns;
}

bool Cy_Grid::IsOwnSelectCatchUp(int32_t reason) const
{
    return reason == CY_DSREASON_ENABLEEVENT && m_nSelectMarkWrites > 0 && m_pBindDataset &&
           m_pBindDataset->IsSelectOnlyCatchUp();
}

void Cy_Grid::NoteSelectFlagsEvent(uint16_t word, void* info)
{
    // A load, or the bits of two events at once, may have changed anything.
    bool changed = (word & (kDatasetLoad | kDatasetRowset)) != 0;
    if (word == kDatasetRowset) {
        const auto* rowset = dynamic_cast<const Cy_DSRowsetChangeEventInfo*>(static_cast<Cy_Object*>(info));
        const int32_t reason = rowset ? rowset->reason : -1;
        if (IsOwnSelectCatchUp(reason) || (m_nSelectMarkWrites > 0 && reason == CY_DSREASON_ROWSTATE))
            return;  // the grid's own range write, which the runs follow already
        if (reason == CY_DSREASON_ROWSTATE && rowset->row >= 0 && SelectRunsTrusted()) {
            // One row's flag, changed by another writer.
            const int32_t row = m_pViewDataset ? m_pViewDataset->GetIndexFromRaw(rowset->row) : rowset->row;
            if (row >= 0)
                m_selectRuns.Set(row, row, GetPublishedSelectMark(row) != 0);
            if (m_nSelectType == 17)
                (void)UpdateRealSelect(1);
            return;
        }
        changed = true;
    }
    if (!changed)
        return;
    ForgetSelectRuns();
    // What a multirow grid publishes follows the flags as they are now.
    if (m_nSelectType == 17)
        (void)UpdateRealSelect(1);
}

namespace {

int32_t MarkRows(Cy_Grid& g, int32_t from, int32_t to, Mark mark, int value, int notify, int target)
{
    if (from < 0 && to < 0)
        return 0;
    Cy_FilteredDataset* view = g.GetViewDataset();
    Cy_Dataset* bound = g.GetBoundDataset();
    if (target == kBoth && !view)
        return 0;
    if ((target == kView && !view) || (target == kBound && !bound))
        return 1;
    const int32_t first = std::max(std::min(from, to), 0);
    const int32_t last = std::min(std::max(from, to), view ? view->GetRowCount() - 1 : g.m_nRowCount - 1);
    if (first > last)
        return 1;
    // The runs follow the write when they held before it and the write
    // reaches the flag they mirror.
    const bool follow = g.SelectRunsTrusted() && (target & (bound ? kBound : kView)) != 0;
    // Each dataset writes the range with its events held back (unless
    // notify), so a range costs one notification. Events coming back on
    // after nothing but flags leave the view's index (and its marks) as
    // they are. Both sets are read (painting and scripts read the bound
    // dataset's, GetSelectMarkView the view's), so both are written; when
    // both are asked for, in one pass over the view's entries.
    const int invert = mark == Mark::kInvert ? 1 : 0;
    ++g.m_nSelectMarkWrites;
    if (target == kBoth && bound) {
        bound->SetSelectRangeWithView(first, last, value, invert, *view, notify);
    } else {
        if ((target & kBound) && bound)
            bound->SetSelectRange(first, last, value, invert, view, notify);
        if (target & kView)
            view->SetSelectRange(first, last, value, invert, nullptr, notify);
    }
    --g.m_nSelectMarkWrites;
    if (follow && g.m_bSelectRunsKnown) {
        if (invert)
            g.m_selectRuns.Toggle(first, last);
        else
            g.m_selectRuns.Set(first, last, value != 0);
        // The write itself changes no count and no index.
        g.m_selectRunsStamp = g.CurrentRunsStamp();
    }
    return 1;
}

}  // namespace

int32_t Cy_Grid::SetSelectMark(int32_t from, int32_t to, int value, int notify)
{
    return MarkRows(*this, from, to, Mark::kSet, value, notify, kBoth);
}

int32_t Cy_Grid::SetSelectMarkBound(int32_t from, int32_t to, int value, int notify)
{
    return MarkRows(*this, from, to, Mark::kSet, value, notify, kBound);
}

int32_t Cy_Grid::SetSelectMarkView(int32_t from, int32_t to, int value, int notify)
{
    return MarkRows(*this, from, to, Mark::kSet, value, notify, kView);
}

int32_t Cy_Grid::InvertSelectMark(int32_t from, int32_t to, int notify)
{
    return MarkRows(*this, from, to, Mark::kInvert, 0, notify, kBoth);
}

int32_t Cy_Grid::InvertSelectMarkBound(int32_t from, int32_t to, int notify)
{
    return MarkRows(*this, from, to, Mark::kInvert, 0, notify, kBound);
}

int32_t Cy_Grid::InvertSelectMarkView(int32_t from, int32_t to, int notify)
{
    return MarkRows(*this, from, to, Mark::kInvert, 0, notify, kView);
}

int32_t Cy_Grid::GetSelectMarkView(int32_t row) const
{
    return m_pViewDataset && row >= 0 && row < m_pViewDataset->GetRowCount() ? m_pViewDataset->GetSelect(row) : 0;
}

int32_t Cy_Grid::GetSelectMarkBound(int32_t row) const
{
    if (!m_pBindDataset || row < 0)
        return 0;
    const int32_t raw = m_pViewDataset ? m_pViewDataset->GetRawIndex(row, -1) : row;
    return raw >= 0 && raw < m_pBindDataset->GetRowCount() ? m_pBindDataset->GetSelect(raw) : 0;
}
