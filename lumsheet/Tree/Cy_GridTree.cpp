// The grid's tree rows: every dataset row has a tree level (the tree
// cell's "treelevel" for that row) and a node status, and the rows below a
// closed node are filtered out of the view the grid shows.
//
// Statuses are kept per dataset row in the grid's tree-state table (0
// closed, 1 open, 3 no children), beside the display row each row had and
// whether it is hidden; when the tree cell's "treestate" is bound and
// "treeusestatbind" is on, the bound column holds them instead. The table
// is made by InitTreeStates and applied to the view by ApplyTreeCollapse,
// which the layout reset runs whenever it counts the rows again:
//
//   format information taken -> InitTreeStates (statuses from the levels
//                               or the bound column)
//   rows inserted, appended  -> ShiftTreeStates (the table moves with the
//   or deleted                  rows); the resets the event asks for
//                               keep the statuses of the rows that stayed
//   selected rows deleted    -> ShiftTreeStatesOverDelete (the rows that
//                               went found by their records)
//   one row deleted          -> FollowTreeRecordOverDelete (the current
//                               row kept on its record)
//   row count                -> ApplyTreeCollapse (view filtered, levels
//                               for painting forgotten)
//   open / close / clear     -> status stored, data reset (reason 12)
//   levels changed           -> OnTreeLevelsChanged (another level or
//                               status binding, a level written): the
//                               statuses made again, nodes keep theirs
//
// The queries walk dataset rows by level; a row "below" a node is any
// later row of greater level up to the next row whose level is not.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellProps.h"

#include "lumdata/Cy_ExprDataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int8_t kClosed = 0, kOpen = 1, kUnknown = 2, kLeaf = 3;

}  // namespace

// --- levels and statuses -------------------------------------------------------------------------

int32_t Cy_Grid::GetTreeRowLevel(int32_t raw, int32_t pivot)
{
    return m_pTreeCell ? TreeCellValue(m_pTreeCell, kTreelevel, raw, pivot) : 0;
}

int Cy_Grid::IsTreeStatusBound() const
{
    return m_pTreeCell && m_bTreeUseStatBind && !m_strTreeStatusCol.IsEmpty() ? 1 : 0;
}

int32_t Cy_Grid::GetTreeRowStatus(int32_t raw, int32_t pivot)
{
    if (raw < 0)
        return kLeaf;
    if (IsTreeStatusBound())
        return TreeCellValue(m_pTreeCell, kTreestate, raw, pivot);
    if (m_bTreeStatesReady && raw < static_cast<int32_t>(m_treeRows.size()))
        return m_treeRows[size_t(raw)].status;
    return m_pTreeCell ? TreeCellValue(m_pTreeCell, kTreestate, raw, pivot) : kLeaf;
}

int32_t Cy_Grid::InitTreeStates(Cy_Cell* cell)
{
    m_treeLevels.Invalidate();
    if (!(statusFlags & CY_COMPONENT_CREATED) || !m_pBindDataset || !m_pTreeDataset)
        return 0;
    m_bTreeStatesReady = 0;
    if (!cell) {
        m_treeRows.clear();
        return 0;
    }
    m_bTreeStatusBound = IsTreeStatusBound();
    const int32_t count = m_pBindDataset->GetRowCount();
    // While the dataset's event that moved the table (or changed only
    // select flags) is handled, the table follows the rows: what stayed
    // keeps its status (a node opened by hand stays open).
    std::vector<TreeNodeState> kept;
    if (m_bKeepTreeStates && m_treeRows.size() == size_t(std::max(count, 0)))
        kept.swap(m_treeRows);
    std::vector<int32_t> levels(size_t(std::max(count, 0)));
    for (int32_t raw = 0; raw < count; ++raw)
        levels[size_t(raw)] = TreeCellValue(cell, kTreelevel, raw, -1);
    const auto hasChildren = [&](int32_t raw) { return raw + 1 < count && levels[size_t(raw) + 1] > levels[size_t(raw)]; };
    const int8_t initial = (m_nTreeInitStatus & 1) ? kOpen : kClosed;
    m_treeRows.assign(size_t(std::max(count, 0)), TreeNodeState());
    const bool fromLevels = !m_bTreeStatusBound || (m_nTreeInitStatus & 2);
    for (int32_t raw = 0; raw < count; ++raw) {
        int8_t status = kUnknown;
        if (!fromLevels) {
            Cy_Variant value;
            (void)cell->GetHolder(kTreestate)->GetRealVariant(this, value, raw, -1);
            const Cy_Variant& plain = value.Deref();
            if (!plain.IsEmptyOrNull() && !plain.ToString().IsEmpty()) {
                const int32_t bound = plain.ToInt32();
                status = (bound == kClosed || bound == kOpen) && hasChildren(raw) ? int8_t(bound) : kLeaf;
            }
        }
        if (status == kUnknown && !kept.empty()) {
            const int8_t was = kept[size_t(raw)].status;
            if ((was == kOpen || was == kClosed) && hasChildren(raw))
                status = was;
        }
        if (status == kUnknown)
            status = hasChildren(raw) ? initial : kLeaf;
        m_treeRows[size_t(raw)].status = status;
    }
    m_bTreeStatesReady = 1;
    return 1;
}

void Cy_Grid::ShiftTreeStates(int32_t reason, int32_t row, int32_t count)
{
    m_bKeepTreeStates = 0;
    if (!m_bTreeGrid || !m_bTreeStatesReady || IsTreeStatusBound() || !m_pBindDataset || count <= 0)
        return;
    const size_t size = m_treeRows.size();
    const size_t rows = size_t(std::max(m_pBindDataset->GetRowCount(), 0));
    if (row < 0) {
        // Rows appended from another dataset come after the rows there
        // were (the event counts the stored rows, not the new ones), unless
        // sort keys placed them among the others.
        if (reason != 12 || rows <= size || m_pBindDataset->GetKeyColumns().GetCount() > 0)
            return;
        row = int32_t(size);
        count = int32_t(rows - size);
    }
    // Only a change that adds up with the table moves it; anything else
    // leaves the statuses to be made again from the levels.
    const size_t at = size_t(row), n = size_t(count);
    TreeNodeState fresh;
    fresh.status = kUnknown;
    if (reason == 12 && at <= size && size + n == rows)
        m_treeRows.insert(m_treeRows.begin() + std::ptrdiff_t(at), n, fresh);
    else if (reason == 20 && at + n <= size && size == rows + n)
        m_treeRows.erase(m_treeRows.begin() + std::ptrdiff_t(at), m_treeRows.begin() + std::ptrdiff_t(at + n));
    else
        return;
    m_bKeepTreeStates = 1;
}

const void* Cy_Grid::TreeRowRecord(int32_t raw) const
{
    const int32_t stored = m_pBindDataset->GetRawRowPos(raw);
    return stored >= 0 ? static_cast<const void*>(m_pBindDataset->GetRawRecordObject(stored)) : nullptr;
}

int32_t Cy_Grid::ShiftTreeStatesOverDelete(int32_t count, int32_t currentRaw)
{
    m_bKeepTreeStates = 0;
    if (!m_bTreeGrid || !m_bTreeStatesReady || IsTreeStatusBound() || !m_pBindDataset || count <= 0)
        return -1;
    const size_t size = m_treeRows.size();
    const size_t rows = size_t(std::max(m_pBindDataset->GetRowCount(), 0));
    if (m_treeRecords.size() != size || rows + size_t(count) != size)
        return -1;
    // The rows keep their order: walk both lists once, every old record not
    // met before the next row's record went. Group rows, a record made anew
    // since the table was applied or a count that does not add up leave the
    // table to be made again.
    std::vector<int32_t> after(size, -1);
    size_t old = 0;
    for (size_t raw = 0; raw < rows; ++raw, ++old) {
        const void* record = TreeRowRecord(int32_t(raw));
        while (old < size && m_treeRecords[old] != record)
            ++old;
        if (!record || old == size)
            return -1;
        after[old] = int32_t(raw);
    }
    std::vector<TreeNodeState> kept;
    kept.reserve(rows);
    for (size_t i = 0; i < size; ++i)
        if (after[i] >= 0)
            kept.push_back(m_treeRows[i]);
    m_treeRows.swap(kept);
    m_bKeepTreeStates = 1;

    if (currentRaw < 0 || size_t(currentRaw) >= size)
        return -1;
    if (after[size_t(currentRaw)] >= 0)
        return after[size_t(currentRaw)];
    // The current record went: the next row that stayed, else the last
    // one before it (where the dataset moves its position too).
    for (size_t i = size_t(currentRaw) + 1; i < size; ++i)
        if (after[i] >= 0)
            return after[i];
    for (size_t i = size_t(currentRaw); i-- > 0;)
        if (after[i] >= 0)
            return after[i];
    return -1;
}

int32_t Cy_Grid::OnTreeDataChanged(int flag)
{
    if (!flag)
        return 0;
    if (!IsTreeStatusBound())
        (void)InitTreeStates(m_pTreeCell);
    (void)RequestReset64(12);
    return 1;
}

int32_t Cy_Grid::OnTreeLevelsChanged()
{
    if (!m_bTreeGrid)
        return 0;
    // The columns the tree follows are those of the bindings now in force.
    DetectTreeCell();
    if (!m_bTreeGrid)
        return 0;
    // A node opened or closed by hand keeps its status while it still has
    // children; a row that became a node starts by treeinitstatus.
    const int32_t keep = m_bKeepTreeStates;
    m_bKeepTreeStates = 1;
    (void)OnTreeDataChanged(1);
    m_bKeepTreeStates = keep;
    return 1;
}

bool Cy_Grid::ChangesTreeLevels(const Cy_XString& columnId, int32_t col) const
{
    if (!m_bTreeGrid || m_strTreeLevelCol.IsEmpty())
        return false;
    return columnId.IsEmpty() ? col < 0 : columnId == m_strTreeLevelCol;
}

// --- the view ------------------------------------------------------------------------------------

int32_t Cy_Grid::ApplyTreeCollapse()
{
    m_treeLevels.Invalidate();
    if (!(statusFlags & CY_COMPONENT_CREATED) || !m_pViewDataset || !m_pBindDataset || !m_pTreeCell)
        return 0;
    const int32_t count = m_pBindDataset->GetRowCount();
    if (!m_bTreeStatesReady || static_cast<int32_t>(m_treeRows.size()) != count)
        (void)InitTreeStates(m_pTreeCell);
    if (!m_bTreeStatesReady)
        return 0;
    Cy_FilteredDataset& view = *m_pViewDataset;
    const int32_t remembered = view.GetRowPosition();
    // Every row shown again, then the rows under closed nodes taken out in
    // one pass over the index (one removal per row would cost a move of
    // the index each).
    view.DropIndex();
    std::vector<uint8_t> hidden(size_t(std::max(count, 0)), 0);
    m_treeRecords.assign(size_t(std::max(count, 0)), nullptr);
    int32_t lastLevel = 0, lastStatus = kOpen, display = 0;
    for (int32_t raw = 0; raw < count; ++raw) {
        if (m_pExprDataset)
            m_pExprDataset->SetRow(raw);
        const int32_t level = GetTreeRowLevel(raw, -1);
        TreeNodeState& state = m_treeRows[size_t(raw)];
        m_treeRecords[size_t(raw)] = TreeRowRecord(raw);
        if (raw > 0 && lastStatus == kClosed && level > lastLevel) {
            hidden[size_t(raw)] = 1;
            state.hidden = 1;
            state.dispRow = display;
            continue;
        }
        state.hidden = 0;
        state.dispRow = display++;
        lastLevel = level;
        lastStatus = GetTreeRowStatus(raw, -1);
    }
    const bool anyHidden = std::find(hidden.begin(), hidden.end(), uint8_t(1)) != hidden.end();
    if (anyHidden)
        view.CreateIndex();
    Cy_IndexArray& index = view.GetIndex();
    if (!anyHidden) {
    } else if (view.IsIndexed()) {
        int kept = 0;
        for (int i = 0; i < index.GetCount(); ++i) {
            const Cy_IndexInfo entry = index.GetAt(i);
            const bool drop = entry.kind == 0 && entry.value >= 0 && entry.value < count && hidden[size_t(entry.value)];
            if (!drop)
                (void)index.SetAt(kept++, entry);
        }
        if (kept < index.GetCount())
            (void)index.RemoveAt(kept, index.GetCount() - kept);
    } else {
        for (int32_t raw = count - 1; raw >= 0; --raw)
            if (hidden[size_t(raw)])
                (void)view.FilterRow(raw, 0);
    }
    const int32_t current = m_pBindDataset->GetRowPosition();
    const int32_t shown = current >= 0 ? view.GetIndexFromRaw(current, nullptr) : -1;
    const int32_t target = shown >= 0 ? shown : std::min(remembered, view.GetRowCount() - 1);
    if (target != view.GetRowPosition())
        (void)view.SetRowPosition(target, 0);
    return 1;
}

void Cy_Grid::FollowTreeRecordOverDelete(int32_t row, int32_t count, int32_t position)
{
    if (!m_pViewDataset || row < 0 || count <= 0 || position < row + count)
        return;
    const int32_t shown = GetDispRow(position - count);
    if (shown < 0)
        return;
    if (m_pViewDataset->GetRowPosition() != shown)
        (void)m_pViewDataset->SetRowPosition(shown, 0);
    if (m_current.m_nRow >= 0)
        m_current.m_nRow = shown;
}

// --- status changes ------------------------------------------------------------------------------

int32_t Cy_Grid::ChangeTreeRowStatus(int32_t reason, int32_t row, int32_t pivot, int ask)
{
    if (!m_pTreeCell)
        return 0;
    const int32_t raw = GetRealRow(row);
    if (raw < 0 || !m_pBindDataset || raw >= m_pBindDataset->GetRowCount())
        return 0;
    const int32_t realPivot = GetRealPvt(pivot);
    const Cy_ObjectPtrT<Cy_GridTreeStatusEventInfo> info(new Cy_GridTreeStatusEventInfo);
    if (!info)
        return 0;
    using I = Cy_GridTreeStatusEventInfo;
    info->SetField(I::kReason, Cy_Variant(reason));
    info->SetField(I::kRow, Cy_Variant(row));
    info->SetField(I::kRealrow, Cy_Variant(raw));
    info->SetField(I::kCell, Cy_Variant(m_nTreeCellIndex));
    info->SetGrid(this);
    const auto same = [&info] { return info.Get(); };
    if (ask && FireGridEvent(m_evtCanTreeStatusChange.Get(), 0, same, 1) == 0)
        return 0;
    if (IsTreeStatusBound()) {
        (void)m_pTreeCell->SetTreeState(reason == 1 ? 1 : reason == 0 ? 0 : -1, raw, realPivot);
    } else if (raw < static_cast<int32_t>(m_treeRows.size())) {
        m_treeRows[size_t(raw)].status = static_cast<int8_t>(reason == 1 ? kOpen : reason == 0 ? kClosed : kLeaf);
    }
    (void)RequestReset64(12);
    (void)FireGridEvent(m_evtOnTreeStatusChanged.Get(), 0, same, 0);
    return 1;
}

int32_t Cy_Grid::OpenTreeRow(int32_t row, int32_t pivot, int ask) { return ChangeTreeRowStatus(1, row, pivot, ask); }
int32_t Cy_Grid::CloseTreeRow(int32_t row, int32_t pivot, int ask) { return ChangeTreeRowStatus(0, row, pivot, ask); }
int32_t Cy_Grid::ClearTreeRowStatus(int32_t row, int32_t pivot, int ask)
{
    return ChangeTreeRowStatus(3, row, pivot, ask);
}

// --- queries over dataset rows -------------------------------------------------------------------

int32_t Cy_Grid::TreeRowCount() const
{
    return m_pTreeCell && m_pViewDataset && m_pBindDataset ? m_pBindDataset->GetRowCount() : 0;
}

int32_t Cy_Grid::GetTreeChildCount(int32_t row, int32_t pivot, int all)
{
    const int32_t count = TreeRowCount();
    if (row < 0 || row >= count || row + 1 >= count)
        return 0;
    const int32_t level = GetTreeRowLevel(row, pivot);
    const int32_t child = GetTreeRowLevel(row + 1, pivot);
    int32_t found = 0;
    for (int32_t r = row + 1; r < count; ++r) {
        const int32_t l = GetTreeRowLevel(r, pivot);
        if (l <= level)
            break;
        if (all || l <= child)
            ++found;
    }
    return found;
}

int32_t Cy_Grid::GetTreeChildRow(int32_t row, int32_t pivot, int32_t index)
{
    const int32_t count = TreeRowCount();
    if (row < 0 || row + 1 >= count)
        return -1;
    const int32_t level = GetTreeRowLevel(row, pivot);
    const int32_t child = GetTreeRowLevel(row + 1, pivot);
    int32_t found = 0, r = row + 1;
    for (; r < count; ++r) {
        const int32_t l = GetTreeRowLevel(r, pivot);
        if (l <= level)
            break;
        if (l == child && ++found == index + 1)
            return r;
    }
    return index == -1 && found > 0 ? r - 1 : -1;
}

int32_t Cy_Grid::GetTreeParentRow(int32_t row, int32_t pivot)
{
    if (row < 0 || row >= TreeRowCount())
        return -1;
    const int32_t level = GetTreeRowLevel(row, pivot);
    for (int32_t r = row - 1; r >= 0; --r)
        if (GetTreeRowLevel(r, pivot) < level)
            return r;
    return -1;
}

int32_t Cy_Grid::GetTreeSiblingRow(int32_t row, int32_t pivot, int32_t offset)
{
    const int32_t count = TreeRowCount();
    if (row < 0 || row >= count)
        return -1;
    if (offset == 0)
        return row;
    const int32_t level = GetTreeRowLevel(row, pivot);
    const int32_t step = offset > 0 ? 1 : -1;
    int32_t seen = 0;
    for (int32_t r = row + step; r >= 0 && r < count; r += step) {
        const int32_t l = GetTreeRowLevel(r, pivot);
        if (l < level)
            break;
        if (l == level && (seen += step) == offset)
            return r;
    }
    return -1;
}

Cy_XString Cy_Grid::GetTreePath(int32_t row, int32_t pivot)
{
    Cy_XString path;
    if (row < 0 || row >= TreeRowCount())
        return path;
    const Cy_XString delimiter = m_strTreePathDelimiter;
    for (int32_t r = row; r >= 0; r = GetTreeParentRow(r, pivot)) {
        if (r != row)
            path = delimiter + path;
        const Cy_XString text = GetCellDispText(m_pTreeCell, r, pivot, 0, 1);
        if (!text.IsEmpty())
            path = text + path;
    }
    return path;
}

int32_t Cy_Grid::GetTreeRowKind(int32_t row, int32_t pivot)
{
    if (row < 0 || row >= TreeRowCount())
        return 0;
    const int32_t kind = GetTreeChildCount(row, pivot, 0) > 0 ? 1 : 3;
    return kind | (GetTreeParentRow(row, pivot) < 0 ? 4 : 0);
}

// --- the levels painting reads ---------------------------------------------------------------------

void Cy_Grid::BuildTreeLevels()
{
    Cy_GridTreeLevels& levels = m_treeLevels;
    levels.Invalidate();
    const int32_t count = std::max(m_nRowCount, 0);
    levels.rowCount = count;
    levels.fed.assign(size_t(count), -1);
    levels.next.assign(size_t(count), count);
    levels.lowest.assign(size_t(count), Cy_GridTreeInfo::kMaxLevel);
    std::vector<int32_t> raw(static_cast<size_t>(count));
    for (int32_t row = 0; row < count && m_pTreeCell; ++row) {
        const int32_t dataRow = GetRealRow(row);
        const int32_t start = TreeCellValue(m_pTreeCell, kTreestartlevel, dataRow, -1);
        const int32_t level = TreeCellValue(m_pTreeCell, kTreelevel, dataRow, -1);
        const int32_t effective = std::min(start < 0 ? level - start : level, Cy_GridTreeInfo::kMaxLevel);
        raw[size_t(row)] = level;
        if (row > 0 && effective >= 0)
            levels.fed[size_t(row)] = static_cast<int16_t>(effective);
    }
    levels.firstLevel = count > 0 ? raw[0] : 0;
    // From the bottom: the rows that feed, nearest first, with strictly
    // smaller levels further down the stack.
    std::vector<int32_t> stack;
    int32_t lowest = Cy_GridTreeInfo::kMaxLevel;
    for (int32_t row = count - 1; row >= 0; --row) {
        lowest = std::min(lowest, raw[size_t(row)]);
        levels.lowest[size_t(row)] = lowest;
        const int16_t level = levels.fed[size_t(row)];
        if (level < 0) {
            levels.next[size_t(row)] = stack.empty() ? count : stack.back();
            continue;
        }
        while (!stack.empty() && levels.fed[size_t(stack.back())] >= level)
            stack.pop_back();
        levels.next[size_t(row)] = stack.empty() ? count : stack.back();
        stack.push_back(row);
    }
    levels.built = 1;
}
