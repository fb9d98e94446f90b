// CTiUndoItemList: appending with the redo tail dropped, trimming to the
// limit, and the cursor moves.
#include "lumdesignmodel/undo/CTiUndoItemList.h"

int CTiUndoItemList::SetSavePoint()
{
    // The cursor can be saved only while it stands on a held group or on -1. A cursor pushed below
    // -1 by trimming matches no state that can be saved, so the point is marked lost and the
    // answer is 0.
    if (m_cursor >= -1 && m_cursor < Count()) {
        m_savePoint = m_cursor;
        return 1;
    }
    m_savePoint = kSavePointLost;
    return 0;
}

int CTiUndoItemList::SetSavePointLost()
{
    m_savePoint = kSavePointLost;
    return 1;
}

int CTiUndoItemList::AddUndoItem(CTiUndoItem* group, int truncate)
{
    if (truncate) {
        int from = m_cursor + 1;
        DeleteRun(from, Count() - from);
        // Compared while the cursor still has its old value: after the increment below, a save
        // point on the first dropped group would equal the cursor and pass for the new group.
        if (m_savePoint > m_cursor)
            m_savePoint = kSavePointLost;
    }
    ++m_cursor;
    m_groups.emplace_back(group);
    int index = Count() - 1;
    int before = Count();
    CheckMaxUndoAndDequeue();
    // Trimming shifts every index down. With a limit of 3 and three groups held, the new group
    // lands at 3, one old group goes, and the answer is 2.
    return index - (before - Count());
}

CTiUndoItem* CTiUndoItemList::GetUndoItem(int index) const
{
    return index >= 0 && index < Count() ? m_groups[index].get() : nullptr;
}

CTiUndoItem* CTiUndoItemList::GetRedoItem() const
{
    // A cursor below -1 (left by a lowered limit) reaches no group.
    return m_cursor < -1 ? nullptr : GetUndoItem(m_cursor + 1);
}

int CTiUndoItemList::MoveNextUndo()
{
    if (m_cursor < 0)
        return 0;
    --m_cursor;
    return 1;
}

int CTiUndoItemList::MoveNextRedo()
{
    if (m_cursor >= Count())
        return 0;
    ++m_cursor;
    return 1;
}

CTiUndoItem* CTiUndoItemList::GetUndoItemAndMoveNextUndo()
{
    CTiUndoItem* group = GetUndoItem();
    MoveNextUndo();
    return group;
}

CTiUndoItem* CTiUndoItemList::GetRedoItemAndMoveNextRedo()
{
    CTiUndoItem* group = GetRedoItem();
    MoveNextRedo();
    return group;
}

void CTiUndoItemList::SetMaxUndo(int limit)
{
    m_limit = limit < 1 ? 1 : (limit > kMaxLimit ? kMaxLimit : limit);
    CheckMaxUndoAndDequeue();
}

void CTiUndoItemList::Clear()
{
    DeleteRun(0, Count());
    m_cursor = -1;
    m_savePoint = kSavePointLost;
}

void CTiUndoItemList::DeleteRun(int from, int count)
{
    if (from < 0)
        from = 0;
    if (from >= Count() || count <= 0)
        return;
    if (count > Count() - from)
        count = Count() - from;
    // Last to first, as the groups were made.
    for (int i = from + count - 1; i >= from; --i)
        m_groups[i].reset();
    m_groups.erase(m_groups.begin() + from, m_groups.begin() + from + count);
}

void CTiUndoItemList::CheckMaxUndoAndDequeue()
{
    int surplus = Count() - m_limit;
    if (surplus <= 0)
        return;
    DeleteRun(0, surplus);
    m_cursor -= surplus;
    // Moves with the cursor, so the distance between them is kept. A point of -1 with one surplus
    // group becomes -2, which is lost; a point already lost is not moved.
    if (m_savePoint >= -1)
        m_savePoint -= surplus;
}
