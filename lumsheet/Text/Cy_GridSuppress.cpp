// Suppression of repeated values: whether a suppressed cell's display text
// repeats its neighbour, how far its run of equal texts reaches down the
// rows or across the pivots, and the record the cell painter reads for the
// cell being drawn (Cy_GridSuppInfo in m_suppInfo).
//
// Every comparison is of display texts. Formatting is the cost, so each
// suppressed cell of the body band keeps marks for the row being
// evaluated (suppressWords[0]) and the painting of one row asks each
// cell's texts at most once, however many higher-level cells consult it:
//
//   mark  meaning                         set by
//   1     text equals the row above       the text test
//   2     text differs from the row above the text test
//   4     run goes on into the next row   the line test
//   8     run ends at this row            the line test
//
// A cell may also cache its run (first row suppressWords[2], length
// suppressWords[3]); a cached run that covers a row answers for it without
// formatting. The row painter clears the marks between rows, the counts
// clear them between steps, and PetchSuppress saves and restores them
// around a nested count so that the row being painted keeps its own.
//
// A cached run outlives the paint that counted it: a repaint of a page
// inside a run of a million rows reads the cache and not the rows. It is
// dropped when it may be wrong (DropSuppressRuns, from every road that
// changes rows, texts or the format) and when the bounds the counts ran
// within have moved (BeginSuppressPass, before each pass).
//
// Levels: `suppresslevel` "allcompare" makes a cell's run depend on every
// suppressed cell of its level and below, "sameskip" on the lower levels
// and itself, "allskip" on itself alone. Horizontal runs consult only the
// cell itself.
#include "lumsheet/Text/Cy_GridTexts.h"

#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"

#include <algorithm>

namespace {

constexpr int32_t kMarkSame = 1, kMarkDiffers = 2, kMarkGoesOn = 4, kMarkEnds = 8;
constexpr int32_t kLevelAllCompare = 1, kLevelAllSkip = 2, kLevelSameSkip = 3;
constexpr int32_t kDispNormal = 1, kDispCheckBox = 7;
constexpr int32_t kAlignFirstUnset = 33, kAlignMiddleOrOver = 0x42;

int32_t& Marks(Cy_RawCell& cell) { return cell.suppressWords[0]; }
int32_t& RunStart(Cy_RawCell& cell) { return cell.suppressWords[2]; }
int32_t& RunLength(Cy_RawCell& cell) { return cell.suppressWords[3]; }

bool CacheCovers(Cy_RawCell& cell, int32_t row)
{
    return RunLength(cell) > 0 && row >= RunStart(cell) && int64_t(row) < int64_t(RunStart(cell)) + RunLength(cell);
}

void SetMark(Cy_RawCell& cell, int32_t pair, int32_t mark) { Marks(cell) = (Marks(cell) & ~pair) | mark; }

// The row inside a run of `length` rows (pivots) that shows the text for
// "middle": 0 for 1 and 2, 1 for 3 and 4, ...
int32_t MiddleOf(int32_t length) { return static_cast<int32_t>(length * 0.5 - 0.5); }

int32_t DisplayTypeOf(Cy_GridTexts& grid, Cy_RawCell* cell)
{
    int32_t type = cell->GetEnumValue(kDisplaytype);
    if (type < 0 || type == kDispNormal)
        type = grid.TextsDefaultType(dynamic_cast<Cy_Cell*>(cell));
    return type;
}

// The cell's vertical (1) or horizontal (-1) suppression, 0 for none: a
// check box needs a level beyond 1, for one level shows a plain column.
int32_t DirectionOf(Cy_GridTexts& grid, Cy_RawCell* cell)
{
    const int32_t level = cell ? cell->GetScalarValue(kSuppress) : 0;
    const int32_t floor = level != 0 && DisplayTypeOf(grid, cell) == kDispCheckBox ? 1 : 0;
    return level > floor ? 1 : level < -floor ? -1 : 0;
}

// The comparisons one row at a time. Each records its answer in the cell's
// marks; a mark already there, or a cached run covering the row, answers
// without formatting.
struct SuppCompare {
    Cy_GridTexts& grid;
    int32_t pivot;
    // The body band and the level rule, read once for a row's tests (the
    // horizontal tests compare texts only).
    Cy_CellBand* body = nullptr;
    int32_t levelRule = 0;

    Cy_XString TextAt(Cy_RawCell& cell, int32_t row) const
    {
        return grid.GetCellDispText(dynamic_cast<Cy_Cell*>(&cell), row, pivot, 0, 0);
    }
    // Whether the cell's text at row repeats row - 1.
    bool Repeats(Cy_RawCell& cell, int32_t row) const
    {
        // Inside a cached run every row but its first repeats.
        if (CacheCovers(cell, row))
            return Record(cell, RunStart(cell) < row);
        if (Marks(cell) & kMarkSame)
            return true;
        if (Marks(cell) & kMarkDiffers)
            return false;
        return Record(cell, TextAt(cell, row) == TextAt(cell, row - 1));
    }
    bool Record(Cy_RawCell& cell, bool same) const
    {
        SetMark(cell, kMarkSame | kMarkDiffers, same ? kMarkSame : kMarkDiffers);
        return same;
    }
    // Whether the cell's run goes on from row into row + 1.
    bool GoesOn(Cy_RawCell& cell, int32_t row) const
    {
        if (CacheCovers(cell, row))
            return RecordLine(cell, int64_t(RunStart(cell)) + RunLength(cell) > int64_t(row) + 1);
        if (Marks(cell) & kMarkGoesOn)
            return true;
        if (Marks(cell) & kMarkEnds)
            return false;
        return RecordLine(cell, TextAt(cell, row) == TextAt(cell, row + 1));
    }
    bool RecordLine(Cy_RawCell& cell, bool on) const
    {
        SetMark(cell, kMarkGoesOn | kMarkEnds, on ? kMarkGoesOn : kMarkEnds);
        return on;
    }
    // Every listed cell of a level in (0, limit] (inclusive) or (0, limit)
    // agrees by test; seen tells whether self was among them.
    template <class Test>
    bool LowerLevelsAgree(int32_t limit, bool inclusive, const Cy_RawCell* self, bool& seen, Test test) const
    {
        for (int i = 0; body && i < body->GetSuppressCount(); ++i) {
            Cy_Cell* other = body->GetSuppressCell(i);
            const int32_t level = other ? other->GetScalarValue(kSuppress) : 0;
            if (level <= 0 || level > limit || (!inclusive && level == limit))
                continue;
            seen = seen || other == self;
            if (!test(*other))
                return false;
        }
        return true;
    }
    // The level rule around the cell's own test. "allcompare" tests the
    // cell among its level; one its band does not list yet (its suppress
    // set since the last format reset) gets its own test after the walk.
    template <class Test, class Own>
    int32_t ByLevel(const Cy_RawCell* self, int32_t level, Test test, Own own) const
    {
        bool seen = false;
        switch (levelRule) {
        case kLevelAllCompare: return LowerLevelsAgree(level, true, self, seen, test) && (seen || own()) ? 1 : 0;
        case kLevelSameSkip: return LowerLevelsAgree(level, false, self, seen, test) && own() ? 1 : 0;
        case kLevelAllSkip: return own() ? 1 : 0;
        default: return 0;
        }
    }
};

// A cell its band does not list yet (its suppress set since the last
// format reset) has nothing clearing its marks between rows: it starts
// every test without them.
void ForgetUnlisted(Cy_CellBand* body, Cy_RawCell& cell)
{
    for (int i = 0; body && i < body->GetSuppressCount(); ++i)
        if (body->GetSuppressCell(i) == &cell)
            return;
    Marks(cell) = 0;
}

}  // namespace

// --- one row --------------------------------------------------------------------------------------

int32_t Cy_GridTexts::GetVSuppText(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                                   int32_t view)
{
    const int32_t level = cell ? cell->GetScalarValue(kSuppress) : 0;
    // A run's first visible row always shows the text.
    const Cy_GridTextView now = TextsView();
    if (level <= 0 || row <= 0 || row >= now.rows || (view != kSuppFullView && row <= now.topRow))
        return 0;
    Cy_CellBand* body = TextsBody();
    ForgetUnlisted(body, *cell);
    const SuppCompare compare{*this, pivot, body, now.level};
    return compare.ByLevel(
        cell, level, [&](Cy_RawCell& other) { return compare.Repeats(other, row); },
        [&] {
            if (useText)
                return compare.Record(*cell, text == compare.TextAt(*cell, row - 1));
            return compare.Repeats(*cell, row);
        });
}

int32_t Cy_GridTexts::GetVSuppLine(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                                   int32_t view)
{
    const int32_t level = cell ? cell->GetScalarValue(kSuppress) : 0;
    // The last visible row draws its line: a run seen in part ends there.
    const Cy_GridTextView now = TextsView();
    if (level <= 0 || row < 0 || row >= now.rows - 1 || (view != kSuppFullView && row >= now.bottomRow))
        return 0;
    Cy_CellBand* body = TextsBody();
    ForgetUnlisted(body, *cell);
    const SuppCompare compare{*this, pivot, body, now.level};
    const int32_t on = compare.ByLevel(
        cell, level, [&](Cy_RawCell& other) { return compare.GoesOn(other, row); },
        [&] {
            if (useText)
                return compare.RecordLine(*cell, text == compare.TextAt(*cell, row + 1));
            return compare.GoesOn(*cell, row);
        });
    return on ? 4 : 0;
}

namespace {

// Whether a pivot can take part in a horizontal run at all: never the
// first pivot, nor the last one while runs stop at the visible pivots. A
// test between two pivots answers only when both can.
bool PivotMayJoin(const Cy_GridTextView& grid, int32_t pivot, int32_t view)
{
    return pivot > 0 && pivot < grid.pivots && !(pivot == grid.pivots - 1 && view != Cy_GridTexts::kSuppFullView);
}

bool PivotsMayJoin(const Cy_GridTexts& grid, Cy_RawCell* cell, int32_t pivot, int32_t other, int32_t view)
{
    const Cy_GridTextView now = grid.TextsView();
    const int32_t level = now.level;
    return cell && cell->GetScalarValue(kSuppress) != 0 && level >= kLevelAllCompare && level <= kLevelSameSkip &&
           PivotMayJoin(now, pivot, view) && PivotMayJoin(now, other, view);
}

}  // namespace

int32_t Cy_GridTexts::GetHSuppText(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                                   int32_t view)
{
    if (!PivotsMayJoin(*this, cell, pivot, pivot - 1, view))
        return 0;
    const Cy_XString own = useText ? text : SuppCompare{*this, pivot}.TextAt(*cell, row);
    return own == SuppCompare{*this, pivot - 1}.TextAt(*cell, row) ? 1 : 0;
}

int32_t Cy_GridTexts::GetHSuppLine(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                                   int32_t view)
{
    if (!PivotsMayJoin(*this, cell, pivot, pivot + 1, view))
        return 0;
    const Cy_XString own = useText ? text : SuppCompare{*this, pivot}.TextAt(*cell, row);
    return own == SuppCompare{*this, pivot + 1}.TextAt(*cell, row) ? 1 : 0;
}

// --- run counts -------------------------------------------------------------------------------------
//
// Up (left) counts the rows above that the text test joins, stopping at the
// first that differs or at the lower bound; down (right) counts the rows
// below into which the line test carries the run, up to the upper bound:
//
//   bound   fullview              scrollview
//   lower   0                     the first visible row (pivot)
//   upper   the row (pivot) count the last visible row (pivot)

namespace {

struct SuppCount {
    Cy_GridTexts& grid;
    Cy_RawCell* cell;
    const Cy_XString& text;
    int32_t view;
    // 0 per-row marks kept where a cached run covers the row; 1 every
    // mark cleared before each step.
    int clearAll;

    int32_t Up(int32_t row, int32_t pivot) const
    {
        const int32_t lower = view == Cy_GridTexts::kSuppFullView ? 0 : std::max(grid.TextsView().topRow, 0);
        int32_t count = 0;
        for (int32_t r = row; r > lower; --r, ++count) {
            Clear(r, 0);
            if (!grid.GetVSuppText(cell, text, r, pivot, 0, view))
                break;
        }
        return count;
    }
    int32_t Down(int32_t row, int32_t pivot) const
    {
        const Cy_GridTextView now = grid.TextsView();
        const int32_t upper = view == Cy_GridTexts::kSuppFullView ? now.rows : now.bottomRow;
        int32_t count = 0;
        while (row + count < upper) {
            Clear(row + count, 1);
            const bool on = grid.GetVSuppLine(cell, text, row + count, pivot, 0, view) != 0;
            ++count;
            if (!on)
                return count - 1;
        }
        return count;
    }
    // The pivot tests read neither marks nor runs: each step clears the
    // marks and leaves the rows' runs to the cells that counted them.
    void ClearPivotStep() const
    {
        if (Cy_CellBand* body = grid.TextsBody())
            body->ClearSuppressMarks();
    }
    int32_t Left(int32_t row, int32_t pivot, int32_t lower) const
    {
        int32_t count = 0;
        for (int32_t p = pivot; p > lower; --p, ++count) {
            ClearPivotStep();
            if (!grid.GetHSuppText(cell, text, row, p, 0, view))
                break;
        }
        return count;
    }
    int32_t Right(int32_t row, int32_t pivot, int32_t upper) const
    {
        int32_t count = 0;
        while (pivot + count < upper) {
            ClearPivotStep();
            const bool on = grid.GetHSuppLine(cell, text, row, pivot + count, 0, view) != 0;
            ++count;
            if (!on)
                return count - 1;
        }
        return count;
    }
    int32_t Pivots(int32_t row, int32_t pivot, int up, bool visible) const
    {
        const Cy_GridTextView s = grid.TextsView();
        if (up)
            return Left(row, pivot, visible ? std::max(s.leftPivot, 0) : 0);
        return Right(row, pivot, visible ? std::min(s.rightPivot, s.pivots) : s.pivots);
    }
    void Clear(int32_t row, int forward) const
    {
        if (clearAll)
            grid.ResetSuppress();
        else
            grid.ResetSuppressRow(row, forward);
    }
};

}  // namespace

int32_t Cy_GridTexts::GetVSuppIdx(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up,
                                  int32_t view)
{
    const SuppCount count{*this, cell, text, view, 0};
    return up ? count.Up(row, pivot) : count.Down(row, pivot);
}

int32_t Cy_GridTexts::GetHSuppIdx(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up,
                                  int32_t view)
{
    return SuppCount{*this, cell, text, view, 1}.Pivots(row, pivot, up, view != kSuppFullView);
}

int32_t Cy_GridTexts::GetVSuppIdxForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up,
                                         int32_t view)
{
    // A check box of level 1 shows no runs, so editing it edits one row.
    if (DirectionOf(*this, cell) <= 0)
        return 0;
    const SuppCount count{*this, cell, text, view, 1};
    return up ? count.Up(row, pivot) : count.Down(row, pivot);
}

int32_t Cy_GridTexts::GetHSuppIdxForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up,
                                         int32_t view)
{
    if (DirectionOf(*this, cell) >= 0)
        return 0;
    return SuppCount{*this, cell, text, view, 1}.Pivots(row, pivot, up, true);
}

int32_t Cy_GridTexts::GetVSuppCnt(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int32_t view)
{
    PetchSuppress(1);
    const int32_t length = GetVSuppIdx(cell, text, row, pivot, 1, view) + GetVSuppIdx(cell, text, row, pivot, 0, view) + 1;
    PetchSuppress(0);
    return length;
}

int32_t Cy_GridTexts::GetHSuppCnt(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int32_t view)
{
    PetchSuppress(1);
    const int32_t length = GetHSuppIdx(cell, text, row, pivot, 1, view) + GetHSuppIdx(cell, text, row, pivot, 0, view) + 1;
    PetchSuppress(0);
    return length;
}

int32_t Cy_GridTexts::GetVSuppCntForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot,
                                         int32_t view)
{
    return GetVSuppIdxForEdit(cell, text, row, pivot, 1, view) + GetVSuppIdxForEdit(cell, text, row, pivot, 0, view) +
           1;
}

int32_t Cy_GridTexts::GetHSuppCntForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot,
                                         int32_t view)
{
    return GetHSuppIdxForEdit(cell, text, row, pivot, 1, view) + GetHSuppIdxForEdit(cell, text, row, pivot, 0, view) +
           1;
}

namespace {

// A page holds whole runs but for the one over its first row, which may
// reach far above, and the one over its last, which may reach far below.
// Those two are kept beside the cell's cached run, so that the runs inside
// the page, counted again on each paint, cost no more than the page.
bool TakeEdgeRun(Cy_RawCell& cell, int32_t row)
{
    for (int i = 0; i < 4; i += 2) {
        const int32_t start = cell.suppressEdgeRuns[i], length = cell.suppressEdgeRuns[i + 1];
        if (length > 0 && row >= start && int64_t(row) < int64_t(start) + length) {
            RunStart(cell) = start;
            RunLength(cell) = length;
            return true;
        }
    }
    return false;
}

void KeepEdgeRun(const Cy_GridTexts& grid, Cy_RawCell& cell)
{
    const Cy_GridTextView now = grid.TextsView();
    const int32_t edges[2] = {std::max(now.topRow, 0), std::min(now.bottomRow, now.rows - 1)};
    for (int i = 0; i < 2; ++i) {
        if (CacheCovers(cell, edges[i])) {
            cell.suppressEdgeRuns[2 * i] = RunStart(cell);
            cell.suppressEdgeRuns[2 * i + 1] = RunLength(cell);
        }
    }
}

}  // namespace

void Cy_GridTexts::GetVSuppCache(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot,
                                 const Cy_Rect& rect, int32_t view)
{
    if (!cell)
        return;
    int32_t up = 0, down = 0;
    if (CacheCovers(*cell, row) || TakeEdgeRun(*cell, row)) {
        up = row - RunStart(*cell);
        down = RunLength(*cell) - up - 1;
    } else {
        PetchSuppress(1);
        up = GetVSuppIdx(cell, text, row, pivot, 1, view);
        down = GetVSuppIdx(cell, text, row, pivot, 0, view);
        PetchSuppress(0);
        RunStart(*cell) = row - up;
        RunLength(*cell) = up + down + 1;
        KeepEdgeRun(*this, *cell);
    }
    Cy_GridSuppInfo& s = m_suppInfo;
    s.vIndex = up;
    s.vLength = up + down + 1;
    s.vMiddle = MiddleOf(s.vLength);
    s.runRect = TextsVRunRect(cell, rect, row - up, row + down, row, pivot);
}

// --- the marks between rows ------------------------------------------------------------------------

void Cy_GridTexts::ResetSuppress()
{
    Cy_CellBand* body = TextsBody();
    if (TextsView().suppress && body)
        (void)body->ResetSuppress();
}

void Cy_GridTexts::ResetSuppressRow(int32_t row, int forward)
{
    Cy_CellBand* body = TextsBody();
    if (TextsView().suppress && body)
        body->ResetSuppressRow(row, forward);
}

void Cy_GridTexts::PetchSuppress(int save)
{
    Cy_CellBand* body = TextsBody();
    if (TextsView().suppress && body)
        body->PetchSuppress(save);
}

// --- runs kept across paints ----------------------------------------------------------------------------

void Cy_GridTexts::DropSuppressRuns()
{
    // What moves the runs (the format, the bound columns, what a cell
    // shows) may move a held look too.
    TextsNoteLookChange();
    if (Cy_CellBand* body = TextsBody())
        body->DropSuppressRuns();
    m_suppRunBounds = SuppRunBounds{};
}

void Cy_GridTexts::BeginSuppressPass()
{
    // Runs that reach over every row do not depend on the visible ones.
    const Cy_GridTextView view = TextsView();
    const bool cut = view.view != kSuppFullView;
    const SuppRunBounds now{view.view, view.level, view.rows, cut ? view.topRow : -1, cut ? view.bottomRow : -1};
    Cy_CellBand* body = TextsBody();
    if (now == m_suppRunBounds) {
        if (body)
            body->ClearSuppressMarks();
        return;
    }
    // Rows scrolled into view change the runs, not the looks.
    if (body)
        body->DropSuppressRuns();
    m_suppRunBounds = now;
}

// --- the record of the cell being drawn -----------------------------------------------------------------

Cy_GridSuppInfo& Cy_GridTexts::BuildSuppInfo(Cy_RawCell* cell, const Cy_XString& text, const Cy_Rect& content,
                                             int32_t row, int32_t pivot)
{
    Cy_GridSuppInfo& s = m_suppInfo;
    // The cell's settings, as the paint's plan for the cell keeps them
    // while none of them follows the row.
    Cy_GridTextPlan* plan = LastTextPlanOf(cell);
    if (plan && plan->suppKept) {
        s.value = plan->suppValue;
        s.align = plan->suppAlign;
        s.editAll = plan->suppEditAll;
    } else {
        const int32_t align = cell ? cell->GetEnumValue(kSuppressalign) : -1;
        const auto* edit = cell ? dynamic_cast<const Cy_Boolean*>(cell->GetValueObject(kSuppressedit)) : nullptr;
        s.value = cell ? cell->GetScalarValue(kSuppress) : 0;
        s.align = align > 0 ? align : kAlignFirstUnset;
        s.editAll = edit && !edit->GetValue().IsEmptyOrNull() && edit->GetValue().Deref().ToBoolean() ? 1 : 0;
        if (plan && !plan->cell->GetHolder(kSuppress)->isSetBindExpr() &&
            !plan->cell->GetHolder(kSuppressalign)->isSetBindExpr() &&
            !plan->cell->GetHolder(kSuppressedit)->isSetBindExpr()) {
            plan->suppKept = true;
            plan->suppValue = s.value;
            plan->suppAlign = s.align;
            plan->suppEditAll = s.editAll;
        }
    }
    s.vIndex = s.hIndex = s.vLength = s.hLength = -1;
    s.vMiddle = s.hMiddle = s.samePrev = s.sameNext = s.sameAbove = s.sameBelow = 0;
    // The run's area is the cell's own until a count widens it.
    s.runRect = content;
    const Cy_GridTextView view = TextsView();
    if (!view.suppress || !cell)
        return s;
    // A paint clears the marks when it starts and the row painter between
    // rows; a record asked on its own starts from none.
    if (!TextsPainting())
        BeginSuppressPass();

    const int32_t direction = DirectionOf(*this, cell);
    const bool counted = (s.align & kAlignMiddleOrOver) != 0;
    if (direction > 0) {
        bool movedDown = false;
        if (counted) {
            // The rows of a page, and of the pages after it, share the run
            // counted for the first of them, so a page costs its rows and
            // not its rows times the run.
            GetVSuppCache(cell, text, row, pivot, content, view.view);
        } else {
            s.overState = -1;
            if (TextsMovedDown(cell, row)) {
                s.overState = 1;
                movedDown = true;
            }
        }
        s.sameBelow = GetVSuppLine(cell, text, row, pivot, 1, view.view);
        const bool firstShown = movedDown && view.view != kSuppFullView && row == view.topRow + 1;
        s.sameAbove = firstShown ? 0 : GetVSuppText(cell, text, row, pivot, 1, view.view);
    } else if (direction < 0) {
        // Neighbours as the pivots inside the first and the last see them,
        // whatever the view.
        if (PivotsMayJoin(*this, cell, pivot, pivot - 1, kSuppScrollView))
            s.samePrev = GetHSuppText(cell, text, row, pivot, 1, kSuppScrollView);
        if (PivotsMayJoin(*this, cell, pivot, pivot + 1, kSuppScrollView))
            s.sameNext = GetHSuppLine(cell, text, row, pivot, 1, kSuppScrollView);
        if (counted) {
            const int32_t before = GetHSuppIdx(cell, text, row, pivot, 1, kSuppScrollView);
            const int32_t after = GetHSuppIdx(cell, text, row, pivot, 0, kSuppScrollView);
            s.hIndex = before;
            s.hLength = before + after + 1;
            s.hMiddle = MiddleOf(s.hLength);
            s.runRect = TextsHRunRect(cell, content, pivot - before, pivot + after, row, pivot);
        }
    }
    return s;
}
