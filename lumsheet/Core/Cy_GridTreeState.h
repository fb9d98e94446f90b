// The tree's state: a status per dataset row with whether it is hidden
// under a closed node, the records the statuses were last applied for, the
// rows inserted and deleted since, and the tree cell with the columns its
// level and status are bound to. The grid is one of these; its tree code
// in Tree/ keeps them.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_Cell;

struct Cy_GridTreeState {
    // Per dataset row: status, whether it is hidden under a closed node and
    // the display row it has (or had, when hidden).
    struct TreeNodeState {
        int8_t status = 3;
        uint8_t hidden = 0;
        int32_t dispRow = -1;
    };
    std::vector<TreeNodeState> m_treeRows;
    int32_t m_bTreeStatesReady = 0;
    int32_t m_bKeepTreeStates = 0;
    std::vector<const void*> m_treeRecords;  // beside m_treeRows, by ApplyTreeCollapse
    // Triples of rows inserted and deleted, for the tree rebuild.
    std::vector<int32_t> m_treeChanges;
    Cy_Cell* m_pTreeCell = nullptr;
    int32_t m_nTreeCellIndex = -1;
    Cy_XString m_strTreeStatusCol;
    Cy_XString m_strTreeLevelCol;
    int32_t m_bTreeStatusBound = 0;
};
