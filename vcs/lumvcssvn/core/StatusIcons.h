// The status icons beside project files: a 16 x 16 cell of the status
// strip shrunk to 8 x 8 at the lower left, and an 8 x 8 lock overlay above
// it, both with white transparent.
#pragma once

#include "lummfc/gdi/CBitmap.h"

class CDC;

namespace lumvcssvn {

// The status strip's cell for a status code; the lock strip's for a lock
// code (-1: none).
int StatusCell(int code);
int LockCell(int lock);

class StatusIcons {
public:
    // Loads the two strips.
    StatusIcons();
    bool Loaded() const { return !m_status.IsEmpty() && !m_lock.IsEmpty(); }
    // Draws the icons of a status word with their top-left corner at
    // (left, top).
    void Draw(int word, CDC& dc, int left, int top);

private:
    CBitmap m_status;
    CBitmap m_lock;
};

}  // namespace lumvcssvn
