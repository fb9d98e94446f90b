// CTiUndoItemList: the undo and redo history of one edited document.
//
//   cursor      the group undo would revert next; -1: none applied
//   save point  the cursor at the last save; -1 the state before the first
//               group; below -1 (written as -2): no reachable state is the
//               saved one, so the document stays modified until saved
//   limit       1 to 32767 groups (1024 at first); the oldest go first
//
// The document is unmodified exactly when the save point equals the
// cursor. The list owns its groups and deletes each one it drops; owners
// replay a group themselves (undo: last action first; redo: first first).
#pragma once

#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <memory>
#include <vector>

class CTiUndoItemList {
public:
    static constexpr int kDefaultLimit = 1024;
    static constexpr int kMaxLimit = 0x7FFF;
    static constexpr int kSavePointLost = -2;

    CTiUndoItemList() = default;
    ~CTiUndoItemList() = default;
    CTiUndoItemList(const CTiUndoItemList&) = delete;
    CTiUndoItemList& operator=(const CTiUndoItemList&) = delete;

    int Count() const { return static_cast<int>(m_groups.size()); }
    int GetCurrentPos() const { return m_cursor; }
    int GetMaxUndo() const { return m_limit; }
    int GetSavePoint() const { return m_savePoint; }
    int IsModified() const { return m_savePoint != m_cursor; }
    int SetSavePoint();
    int SetSavePointLost();
    // Takes ownership; the index the group was appended at.
    int AddUndoItem(CTiUndoItem* group, int truncate);
    CTiUndoItem* GetUndoItem(int index) const;
    CTiUndoItem* GetUndoItem() const { return GetUndoItem(m_cursor); }
    CTiUndoItem* GetRedoItem() const;
    int MoveNextUndo();
    int MoveNextRedo();
    CTiUndoItem* GetUndoItemAndMoveNextUndo();
    CTiUndoItem* GetRedoItemAndMoveNextRedo();
    void SetMaxUndo(int limit);
    void Clear();

private:
    void DeleteRun(int from, int count);
    void CheckMaxUndoAndDequeue();

    int m_limit = kDefaultLimit;
    int m_cursor = -1;
    int m_savePoint = -1;
    std::vector<std::unique_ptr<CTiUndoItem>> m_groups;
};
