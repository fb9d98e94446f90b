// Cy_CellInfoHandles: the cell-info records a caller lends the design
// grid, each under a small non-zero handle. The row and column methods are
// script-visible, so the record they fill or read is named by a handle the
// caller registered, never by an address: an unknown handle names no
// record, and a script cannot make the grid write anywhere else.
#pragma once

#include <cstdint>
#include <vector>

class Cy_DesignCellInfo;

class Cy_CellInfoHandles {
public:
    // A handle for the record (the same one when it is already in); 0 for
    // none.
    int32_t Register(Cy_DesignCellInfo* record);
    // 1 when the handle was in; its slot may be given out again.
    int Unregister(int64_t handle);
    // The record of a handle, none for 0 or an unknown handle.
    Cy_DesignCellInfo* Find(int64_t handle) const;

private:
    std::vector<Cy_DesignCellInfo*> m_records;  // handle h is slot h - 1
};
