// Cy_GridSelectMarks: the select flags the grid keeps in its datasets, and the runs of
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
#include "lumsheet/Select/Cy_GridSelectMarks.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

namespace {

enum Target { kView = 1, kBound = 2, kBoth = 3 };

// Group rows of a grouped view map to no row of the bound dataset.
bool EveryViewRowMapped(const Cy_FilteredDataset* view)
{
    return !view || !view->IsIndexed() || view->GetMaxKeyLevel() <= 0;
}

}  // namespace

Cy_GridSelectMarks::SelectRunsStamp Cy_GridSelectMarks::CurrentRunsStamp() const
{
    Cy_FilteredDataset* view = MarksView();
    Cy_Dataset* bound = MarksBound();
    SelectRunsStamp s;
    s.view = view;
    s.bound = bound;
    s.viewRows = view ? view->GetRowCount() : -1;
    s.boundRows = bound ? bound->GetRowCount() : -1;
    s.viewRebuilds = view ? view->GetIndexRebuildCount() : -1;
    return s;
}

bool Cy_GridSelectMarks::CanKeepSelectRuns() const { return EveryViewRowMapped(MarksView()); }

bool Cy_GridSelectMarks::SelectRunsTrusted() const
{
    return m_bSelectRunsKnown && m_selectRunsStamp == CurrentRunsStamp() && CanKeepSelectRuns();
}

void Cy_GridSelectMarks::ForgetSelectRuns()
{
    m_bSelectRunsKnown = false;
    m_selectRuns.Clear();
}

int32_t Cy_GridSelectMarks::GetPublishedSelectMark(int32_t row) const
{
    return MarksBound() ? GetSelectMarkBound(row) : GetSelectMarkView(row);
}

const Cy_GridSelectRuns& Cy_GridSelectMarks::KnownSelectRuns()
{
    if (SelectRunsTrusted())
        return m_selectRuns;
    // One reading of every row; afterwards the grid's own writes keep the
    // runs in step.
    m_selectRuns.Clear();
    Cy_FilteredDataset* view = MarksView();
    Cy_Dataset* bound = MarksBound();
    const int32_t rows = view ? view->GetRowCount() : bound ? bound->GetRowCount() : 0;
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

bool Cy_GridSelectMarks::IsOwnSelectCatchUp(int32_t reason) const
{
    Cy_Dataset* bound = MarksBound();
    return reason == CY_DSREASON_ENABLEEVENT && m_nSelectMarkWrites > 0 && bound && bound->IsSelectOnlyCatchUp();
}

bool Cy_GridSelectMarks::FollowSelectFlags(bool touched, bool rowsetEvent, const Cy_DSRowsetChangeEventInfo* rowset)
{
    if (rowsetEvent) {
        const int32_t reason = rowset ? rowset->reason : -1;
        if (IsOwnSelectCatchUp(reason) || (m_nSelectMarkWrites > 0 && reason == CY_DSREASON_ROWSTATE))
            return false;  // the grid's own range write, which the runs follow already
        if (reason == CY_DSREASON_ROWSTATE && rowset->row >= 0 && SelectRunsTrusted()) {
            Cy_FilteredDataset* view = MarksView();
            const int32_t row = view ? view->GetIndexFromRaw(rowset->row) : rowset->row;
            if (row >= 0)
                m_selectRuns.Set(row, row, GetPublishedSelectMark(row) != 0);
            return true;
        }
    } else if (!touched) {
        return false;
    }
    ForgetSelectRuns();
    return true;
}

int32_t Cy_GridSelectMarks::MarkRows(int32_t from, int32_t to, Mark mark, int value, int notify, int target)
{
    if (from < 0 && to < 0)
        return 0;
    Cy_FilteredDataset* view = MarksView();
    Cy_Dataset* bound = MarksBound();
    if (target == kBoth && !view)
        return 0;
    if ((target == kView && !view) || (target == kBound && !bound))
        return 1;
    const int32_t first = std::max(std::min(from, to), 0);
    const int32_t last = std::min(std::max(from, to), view ? view->GetRowCount() - 1 : MarksRowCount() - 1);
    if (first > last)
        return 1;
    // The runs follow the write when they held before it and the write
    // reaches the flag they mirror.
    const bool follow = SelectRunsTrusted() && (target & (bound ? kBound : kView)) != 0;
    // Each dataset writes the range with its events held back (unless
    // notify), so a range costs one notification. Events coming back on
    // after nothing but flags leave the view's index (and its marks) as
    // they are. Both sets are read (painting and scripts read the bound
    // dataset's, GetSelectMarkView the view's), so both are written; when
    // both are asked for, in one pass over the view's entries.
    const int invert = mark == Mark::kInvert ? 1 : 0;
    ++m_nSelectMarkWrites;
    if (target == kBoth && bound) {
        bound->SetSelectRangeWithView(first, last, value, invert, *view, notify);
    } else {
        if ((target & kBound) && bound)
            bound->SetSelectRange(first, last, value, invert, view, notify);
        if (target & kView)
            view->SetSelectRange(first, last, value, invert, nullptr, notify);
    }
    --m_nSelectMarkWrites;
    if (follow && m_bSelectRunsKnown) {
        if (invert)
            m_selectRuns.Toggle(first, last);
        else
            m_selectRuns.Set(first, last, value != 0);
        // The write itself changes no count and no index.
        m_selectRunsStamp = CurrentRunsStamp();
    }
    return 1;
}

int32_t Cy_GridSelectMarks::SetSelectMark(int32_t from, int32_t to, int value, int notify)
{
    return MarkRows(from, to, Mark::kSet, value, notify, kBoth);
}

int32_t Cy_GridSelectMarks::SetSelectMarkBound(int32_t from, int32_t to, int value, int notify)
{
    return MarkRows(from, to, Mark::kSet, value, notify, kBound);
}

int32_t Cy_GridSelectMarks::SetSelectMarkView(int32_t from, int32_t to, int value, int notify)
{
    return MarkRows(from, to, Mark::kSet, value, notify, kView);
}

int32_t Cy_GridSelectMarks::InvertSelectMark(int32_t from, int32_t to, int notify)
{
    return MarkRows(from, to, Mark::kInvert, 0, notify, kBoth);
}

int32_t Cy_GridSelectMarks::InvertSelectMarkBound(int32_t from, int32_t to, int notify)
{
    return MarkRows(from, to, Mark::kInvert, 0, notify, kBound);
}

int32_t Cy_GridSelectMarks::InvertSelectMarkView(int32_t from, int32_t to, int notify)
{
    return MarkRows(from, to, Mark::kInvert, 0, notify, kView);
}

int32_t Cy_GridSelectMarks::GetSelectMarkView(int32_t row) const
{
    Cy_FilteredDataset* view = MarksView();
    return view && row >= 0 && row < view->GetRowCount() ? view->GetSelect(row) : 0;
}

int32_t Cy_GridSelectMarks::GetSelectMarkBound(int32_t row) const
{
    Cy_Dataset* bound = MarksBound();
    if (!bound || row < 0)
        return 0;
    Cy_FilteredDataset* view = MarksView();
    const int32_t raw = view ? view->GetRawIndex(row, -1) : row;
    return raw >= 0 && raw < bound->GetRowCount() ? bound->GetSelect(raw) : 0;
}
